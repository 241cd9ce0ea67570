#pragma once

#include <QWidget>

// The temperature warning pop-up of the main window. Its list of warnings
// comes with help and warnings.
class CWarnPop : public QWidget
{
public:
    explicit CWarnPop(QWidget *parent = nullptr);
};
