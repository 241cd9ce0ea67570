#include "wholenumberfield.h"

#include "cdlginputormessage.h"
#include "wholenumber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

WholeNumberField::WholeNumberField(QLineEdit *edit, int minimum, int maximum, int digits)
    : QObject(edit)
    , m_edit(edit)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_digits(digits)
    , m_inForce(edit->text())
{
    // A text the program writes (a page turned, another wall shown, a
    // device reply) is the value in force, and whatever the user had typed
    // there is gone with it: it belonged to what the field showed before.
    // Only the user's own changes are reported as edited, just before they
    // are reported as changed; a change without that is the program's.
    connect(edit, &QLineEdit::textEdited, this, [this] {
        m_edited = true;
        m_userChange = true;
    });
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        // An undo back to the program's text leaves nothing of the user's.
        const bool users = m_userChange && m_edit->isModified();
        m_userChange = false;
        if (!users)
            putInForce(text);
    });
    connect(edit, &QLineEdit::editingFinished, this, &WholeNumberField::leave);
    // Return is this field's: handled here, it neither reaches the line
    // edit (whose own finish would follow) nor goes on to press the
    // dialog's default button.
    edit->installEventFilter(this);
}

bool WholeNumberField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            finish(true);
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // Seen before the edit's own handling, which finishes the editing.
        m_leaveReason = static_cast<QFocusEvent *>(event)->reason();
        break;
    case QEvent::Hide:
        // Hidden with its window by the program (the dialog closed), not
        // minimised, nor only its page turned.
        if (!event->spontaneous() && !m_edit->window()->isVisible())
            discard();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WholeNumberField::putInForce(const QString &text)
{
    m_inForce = text;
    m_edited = false;
}

bool WholeNumberField::edited()
{
    // Writing the very text shown reports no change, but the edit forgets
    // the user's changes all the same.
    if (m_edited && m_edit && !m_edit->isModified())
        putInForce(m_edit->text());
    return m_edited;
}

bool WholeNumberField::holdsValue(int *value) const
{
    return m_edit && (m_digits <= 0 || m_edit->text().size() == m_digits)
           && parseWholeNumber(m_edit->text(), m_minimum, m_maximum, value);
}

bool WholeNumberField::take(int *value)
{
    int number = 0;
    if (!holdsValue(&number)) {
        refuse();
        return false;
    }
    putInForce(m_edit->text());
    // What the user typed before is no longer theirs to undo back to.
    m_edit->setModified(false);
    if (value)
        *value = number;
    return true;
}

bool WholeNumberField::takePair(WholeNumberField *first, WholeNumberField *second, int *firstValue,
                                int *secondValue)
{
    for (const WholeNumberField *field : {first, second}) {
        if (!field->m_edit || field->m_edit->text().isEmpty())
            return false;
    }
    return first->take(firstValue) && second->take(secondValue);
}

QString WholeNumberField::rangeText() const
{
    if (m_digits > 0) {
        const QLatin1Char zero('0');
        return tr("Please type %1 digits, from %2 to %3.")
            .arg(m_digits)
            .arg(m_minimum, m_digits, 10, zero)
            .arg(m_maximum, m_digits, 10, zero);
    }
    return tr("Please type a whole number from %1 to %2.").arg(m_minimum).arg(m_maximum);
}

void WholeNumberField::finish(bool returnPressed)
{
    if (!m_edit)
        return;
    // Leaving a field nobody changed takes nothing; Return there takes its
    // value again, and says nothing when the program left no value in it.
    if (!edited() && (!returnPressed || !holdsValue()))
        return;
    int value = 0;
    if (take(&value))
        emit committed(value);
}

void WholeNumberField::leave()
{
    if (!m_edit || !edited())
        return;
    if (!m_edit->window()->isVisible()) {
        discard();
        return;
    }
    // The press that took the focus reaches the button after this; its
    // click comes with the release. The field finishes after the button's
    // own handlers have run (connected after them), or once the button is
    // let go without a click.
    auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    if (m_leaveReason == Qt::MouseFocusReason && button && button->window() == m_edit->window()) {
        forgetButton();
        m_afterButton[0] = connect(button, &QAbstractButton::clicked, this, [this] {
            forgetButton();
            finish(false);
        });
        m_afterButton[1] = connect(
            button, &QAbstractButton::released, this,
            [this] {
                forgetButton();
                finish(false);
            },
            Qt::QueuedConnection);
        return;
    }
    // The window lost the activation: when it is being closed, its hiding
    // (which follows at once) drops the edit first.
    if (m_leaveReason == Qt::ActiveWindowFocusReason) {
        QMetaObject::invokeMethod(this, [this] { finish(false); }, Qt::QueuedConnection);
        return;
    }
    finish(false);
}

void WholeNumberField::forgetButton()
{
    for (QMetaObject::Connection &connection : m_afterButton)
        disconnect(connection);
}

void WholeNumberField::discard()
{
    forgetButton();
    if (!m_edit || !edited())
        return;
    m_edited = false;
    m_edit->setText(m_inForce);
}

void WholeNumberField::refuse()
{
    if (!m_edit)
        return;
    // Back to the value in force before the notice takes the focus, so the
    // field's own focus-out finds nothing left to take.
    m_edited = false;
    m_edit->setText(m_inForce);
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"), rangeText(), QString(), m_edit->window());
    box.exec();
}
