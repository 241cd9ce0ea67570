#include "platformwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace Platform {

QRect windowRect(const QWidget *window)
{
    return window ? window->frameGeometry() : QRect();
}

void placeWindow(QWidget *window, const QRect &rect)
{
    if (window)
        window->setGeometry(rect);
}

QWidget *foregroundWindow()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::activeWindow()
                                                                       : nullptr;
}

void synthesizeLeftButtonUp()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QPoint global = QCursor::pos();
    QWidget *target = QWidget::mouseGrabber();
    if (!target)
        target = QApplication::widgetAt(global);
    if (!target)
        return;
    QMouseEvent *release = new QMouseEvent(QEvent::MouseButtonRelease, target->mapFromGlobal(global),
                                           global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::postEvent(target, release);
}

} // namespace Platform
