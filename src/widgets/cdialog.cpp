#include "cdialog.h"

#include "focusmark.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Marks a button that Qt would have made an automatic default: it still
// answers Return while it has the focus, as such a button does.
const char kReturnWhileFocused[] = "lumarionReturnWhileFocused";

bool isDialogButton(const QPushButton *button)
{
    // Qt's own dialogs (file, colour, message boxes) keep their button
    // boxes' rules.
    return qobject_cast<const QDialog *>(button->window())
           && !qobject_cast<const QDialogButtonBox *>(button->parentWidget());
}

class DialogReturnRule : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // A button is shown before its dialog picks the first automatic
            // default of its tab order, and before it can take the focus.
            auto *button = qobject_cast<QPushButton *>(watched);
            if (button && button->autoDefault() && !button->isDefault() && isDialogButton(button)) {
                button->setAutoDefault(false);
                button->setProperty(kReturnWhileFocused, true);
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                return false;
            auto *button = qobject_cast<QPushButton *>(watched);
            if (button && button->property(kReturnWhileFocused).toBool() && !button->isDefault()) {
                button->click();
                return true;
            }
        }
        return false;
    }
};

void installDialogRules()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new DialogReturnRule(app));
    FocusMark::install();
}

} // namespace

// Every program with the console's dialogs gets the rules (Return, the focus
// mark) with its application object, the console and its tests alike.
Q_COREAPP_STARTUP_FUNCTION(installDialogRules)

CDialog::CDialog(QWidget *parent)
    : QDialog(parent), framelessFrame(this, true, FramelessFrame::ArrowFirst)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
}

void CDialog::setTitleWidget(QWidget *title, QWidget *focusWidget)
{
    framelessFrame.titleWidget = title;
    if (title)
        title->installEventFilter(this);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    installEventFilter(this);
    if (focusWidget)
        focusWidget->setFocus(Qt::OtherFocusReason);
}

bool CDialog::eventFilter(QObject *watched, QEvent *event)
{
    switch (framelessFrame.filter(watched, event)) {
    case FramelessFrame::TitleDoubleClicked:
        onTitleDoubleClick();
        return true;
    case FramelessFrame::Consumed:
        return true;
    case FramelessFrame::PassOn:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void CDialog::onTitleDoubleClick()
{
}
