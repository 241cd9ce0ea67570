#pragma once

#include <QGraphicsRectItem>

// One output cell of the matrix view, bound to its output record through
// CDataMatrixOutputMgr. Its drawing, drag and drop and menus come with
// matrix switching; so far it is a plain rectangle of the matrix scene.
class CItemMatrix : public QGraphicsRectItem
{
public:
    explicit CItemMatrix(QGraphicsItem *parent = nullptr);
};
