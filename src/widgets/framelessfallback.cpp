#include "framelessfallback.h"

#include "platformwindow.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>

namespace {

const char kBorderName[] = "lumarionFramelessBorder";

// The picture most frameless windows stretch over their whole panel: a light
// panel with a one-pixel rim and stair-stepped corners on a transparent
// ground, meant to be composited. Stretched over an opaque window its rim
// grows into bands and its corners into grey hooks on the window's lighter
// ground; the panel's own colour stands in for it there.
const QRegularExpression &panelPicture()
{
    static const QRegularExpression picture(
        QStringLiteral(R"(border-image\s*:\s*url\(\s*"?:/images/communication_Background1\.png"?\s*\))"
                       R"((\s+\d+(px)?)*(\s+(stretch|repeat|round))*\s*;?)"));
    return picture;
}

QColor panelColour()
{
    static const QColor colour = [] {
        const QImage picture(QStringLiteral(":/images/communication_Background1.png"));
        return picture.isNull() ? QColor(0xF5, 0xF5, 0xF3) : picture.pixelColor(picture.rect().center());
    }();
    return colour;
}

void replacePanelPicture(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : qAsConst(widgets)) {
        QString sheet = widget->styleSheet();
        // Most sheets do not name the picture at all: they are not matched
        // against the expression, which is compiled, and the picture decoded
        // for its colour, only for a window that has it.
        if (!sheet.contains(QLatin1String("communication_Background1"), Qt::CaseInsensitive))
            continue;
        if (sheet.contains(panelPicture())) {
            const QString plain = QStringLiteral("border-image:none;background:%1;").arg(panelColour().name());
            widget->setStyleSheet(sheet.replace(panelPicture(), plain));
        }
    }
    // What the panel leaves uncovered has the panel's colour too.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, panelColour());
    window->setPalette(palette);
}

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
    replacePanelPicture(window);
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
