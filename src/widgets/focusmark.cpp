#include "focusmark.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>

namespace {

// Set on a widget while the focus it holds came from the keyboard.
const char kByKeyboard[] = "lumarionFocusByKeyboard";

const QColor kOuterLine(0x23, 0x1F, 0x20);
const QColor kInnerLine(0xFF, 0xFF, 0xFF);

// Lists, trees, tables and the wall views fill the panels and scroll areas
// they sit in, which would cut away a mark beyond their edges: theirs lies
// on their own edge. A combo box's open list is left as its style draws it.
bool markedInside(const QObject *object)
{
    const auto *view = qobject_cast<const QAbstractScrollArea *>(object);
    return view && (qobject_cast<const QAbstractItemView *>(view) || qobject_cast<const QGraphicsView *>(view))
           && view->window()->windowType() != Qt::Popup;
}

// What the keyboard steers and the style sheets draw from their own rules,
// with the style's focus rectangle left out or nowhere to be seen.
bool takesMark(const QObject *object)
{
    return qobject_cast<const QAbstractButton *>(object) || qobject_cast<const QComboBox *>(object)
           || qobject_cast<const QAbstractSlider *>(object) || qobject_cast<const QTabBar *>(object)
           || markedInside(object);
}

bool nothingOnScreen(const QWidget *widget)
{
    // A scroll area brings its focused child into view once it has the
    // focus: scrolled out of sight is not out of reach.
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return false;
    }
    // A view shows itself through its viewport, which covers it.
    QRegion shown = widget->visibleRegion();
    if (const auto *view = qobject_cast<const QAbstractScrollArea *>(widget))
        shown += view->viewport()->visibleRegion().translated(view->viewport()->pos());
    return shown.isEmpty();
}

bool canTakeFocusInTurn(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
           && !(takesMark(widget) && nothingOnScreen(widget));
}

// The mark lies above the widget, one pixel beyond each of its edges (on
// them for a view), and is drawn whole: no mask cuts it down to the style's
// focus margin.
class MarkStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) {
            // The frame asks with itself as the option's object.
            const auto *mark = qobject_cast<const QFocusFrame *>(option ? option->styleObject : nullptr);
            return mark && markedInside(mark->widget()) ? 0 : 1;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        if (hint == SH_FocusFrame_Mask)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle *markStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new MarkStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

class FocusMark::Filter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (takesMark(watched))
                return focusIn(static_cast<QWidget *>(watched), static_cast<QFocusEvent *>(event)->reason());
            break;
        case QEvent::FocusOut:
            if (m_mark && m_mark->widget() == watched)
                m_mark->setWidget(nullptr);
            break;
        case QEvent::StyleChange:
            // The frame hides itself when its widget's style changes (a
            // button whose picture follows its state); the widget still
            // holds the focus, so the ring comes back once the change is
            // done.
            if (m_mark && m_mark->widget() == watched) {
                QPointer<FocusMark> mark = m_mark;
                QMetaObject::invokeMethod(
                    mark,
                    [mark] {
                        if (mark && mark->widget() && mark->widget()->hasFocus())
                            mark->show();
                    },
                    Qt::QueuedConnection);
            }
            break;
        case QEvent::KeyPress:
            if (takesMark(watched) && watched == QApplication::focusWidget()) {
                watched->setProperty(kByKeyboard, true);
                mark(static_cast<QWidget *>(watched));
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool focusIn(QWidget *widget, Qt::FocusReason reason)
    {
        if (nothingOnScreen(widget)) {
            passOn(widget, reason);
            return true;
        }
        bool byKeyboard = false;
        switch (reason) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
            // Qt gives a window's first focus on its own as a Tab would;
            // only a pressed Tab marks the window as steered by keyboard.
            byKeyboard = widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
            break;
        case Qt::ShortcutFocusReason:
            byKeyboard = true;
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            // The focus comes back to where it was: so does the mark.
            byKeyboard = widget->property(kByKeyboard).toBool();
            break;
        default:
            // The mouse, or the window's own code.
            break;
        }
        widget->setProperty(kByKeyboard, byKeyboard);
        if (byKeyboard)
            mark(widget);
        return false;
    }

    // To the next widget of the window's chain that can take the focus (the
    // previous one for Shift+Tab); with none, the window keeps no focus.
    static void passOn(QWidget *from, Qt::FocusReason reason)
    {
        const bool forward = reason != Qt::BacktabFocusReason;
        for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
             w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
            if (w->window() == from->window() && w != from->window() && canTakeFocusInTurn(w)) {
                w->setFocus(reason);
                return;
            }
        }
        from->clearFocus();
    }

    void mark(QWidget *widget)
    {
        if (!m_mark)
            m_mark = new FocusMark(widget->window());
        m_mark->setWidget(widget);
    }

    // Lives in the window of the widget it rings and goes with it.
    QPointer<FocusMark> m_mark;
};

FocusMark::FocusMark(QWidget *window)
    : QFocusFrame(window)
{
    setObjectName(QStringLiteral("lumarionFocusMark"));
    setStyle(markStyle());
}

void FocusMark::install()
{
    // Goes with the application object; a later one gets its own.
    static QPointer<Filter> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new Filter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(kOuterLine);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(kInnerLine);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
