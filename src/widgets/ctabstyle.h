#pragma once

#include <QProxyStyle>

class QTabBar;

// Style that collapses the tabs of one tab bar to no width (mode 0).
class CTabStyle : public QProxyStyle
{
public:
    CTabStyle(QTabBar *bar, int mode);

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;

    QTabBar *tabBar = nullptr;
    int tabWidthMode = 0;
};
