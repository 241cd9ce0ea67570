#pragma once

#include <QTreeWidget>

// The matrix group tree of the plan panel. Its groups come with matrix
// switching.
class CTreeWidgetGroup : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CTreeWidgetGroup(QWidget *parent = nullptr);
};
