/*
 * A proxy style that, in mode 0, reports zero width for tabs while keeping the base style's
 * height. Every other size passes through to the base style.
 */
#include "ctabstyle.h"

#include <QDebug>
#include <QStyleOption>
#include <QTabBar>

CTabStyle::CTabStyle(QTabBar *bar, int mode)
    : QProxyStyle(), tabBar(bar), tabWidthMode(mode)
{
}

QSize CTabStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                  const QSize &size, const QWidget *widget) const
{
    qDebug() << type;
    // The asking widget is not compared with tabBar. Any tab bar using this style is affected
    // while the stored bar is non-null and has tabs.
    if (type == CT_TabBarTab && tabBar) {
        qDebug() << "2";
        // Only a tab option of version above 2 counts. Older options keep their normal size.
        if (option && option->version > 2 && option->type == QStyleOption::SO_Tab) {
            qDebug() << "3";
            if (tabBar->count() > 0) {
                qDebug() << "4";
                if (tabWidthMode == 0) {
                    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
                    s.setWidth(0);
                    return s;
                }
            }
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}
