#pragma once

#include <QTreeWidget>

// The matrix plan tree of the plan panel. Its plans come with the plans.
class CTreeWidgetPlan : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CTreeWidgetPlan(QWidget *parent = nullptr);
};
