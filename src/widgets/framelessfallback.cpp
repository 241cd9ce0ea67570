#include "framelessfallback.h"

#include "platformwindow.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

const char kBorderName[] = "lumarionFramelessBorder";

// A one-pixel frame over the whole window, above its children and
// transparent for the mouse.
class BorderOverlay : public QWidget
{
public:
    explicit BorderOverlay(QWidget *window)
        : QWidget(window)
    {
        setObjectName(QLatin1String(kBorderName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window->rect());
        raise();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QColor(0x6D, 0x6E, 0x71));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

void FramelessFallback::install()
{
    static FramelessFallback *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new FramelessFallback(qApp);
    qApp->installEventFilter(filter);
}

bool FramelessFallback::apply(QWidget *window)
{
    if (!window || !window->isWindow() || !(window->windowFlags() & Qt::FramelessWindowHint)
        || !window->testAttribute(Qt::WA_TranslucentBackground) || Platform::translucentWindowsComposited())
        return false;
    window->setAttribute(Qt::WA_TranslucentBackground, false);
    window->setAttribute(Qt::WA_NoSystemBackground, false);
    if (!window->findChild<QWidget *>(QLatin1String(kBorderName), Qt::FindDirectChildrenOnly))
        (new BorderOverlay(window))->show();
    return true;
}

bool FramelessFallback::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::Show && widget->isWindow()) {
        apply(widget);
    } else if ((event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded) && widget->isWindow()) {
        // The border follows the window's size and stays above children
        // added later.
        if (auto *border = widget->findChild<QWidget *>(QLatin1String(kBorderName), Qt::FindDirectChildrenOnly)) {
            border->setGeometry(widget->rect());
            border->raise();
        }
    }
    return false;
}
