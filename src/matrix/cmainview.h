#pragma once

#include <QGraphicsView>

// The matrix view of the main window. Its scene of output cells comes with
// matrix switching.
class CMainView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CMainView(QWidget *parent = nullptr);
};
