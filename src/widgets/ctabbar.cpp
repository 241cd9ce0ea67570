/*
 * The tab at hiddenTabIndex keeps its base height but gets zero width. The default of -1 matches
 * no tab.
 */
#include "ctabbar.h"

QSize CTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    if (index == hiddenTabIndex)
        size.setWidth(0);
    return size;
}
