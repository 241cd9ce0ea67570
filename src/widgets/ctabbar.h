#pragma once

#include <QTabBar>

// Tab bar that can hide one tab by giving it no width.
class CTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

    int hiddenTabIndex = -1;

protected:
    QSize tabSizeHint(int index) const override;
};
