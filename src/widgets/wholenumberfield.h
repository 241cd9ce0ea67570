#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

// A line edit that sets one device value. The value counts when editing
// finishes (Return, or the focus leaving a changed field), never per
// keystroke, and only as a whole number of digits within the range: any
// other text ("abc", "12a", "-5", a stray "<") gets a notice, nothing is
// taken, and the field goes back to the value in force: what the program
// last showed there or the last value taken. What was typed stays visible
// until then, so the notice refers to what the user sees. A text the program
// writes into the field meanwhile (another page or wall shown, a device
// reply) is the value in force at once: what was typed is dropped with the
// text it was typed over, and nothing is taken or refused for it.
//
// Return on a valid field takes its value again, so a value can be sent
// once more; leaving an unchanged field takes nothing, and neither does
// Return on a field the program left without a value ("", "--").
//
// Closing the window is no finished edit: a field hidden with its dialog
// (Close, the title bar's close button, Escape) drops what was typed and
// shows the value in force again, without a notice. A press on a button of
// the same window lets the button act first: a button that closes the
// dialog drops the edit, one that takes the field itself (Ok) leaves nothing
// to take, and after any other button the field finishes.
class WholeNumberField : public QObject
{
    Q_OBJECT

public:
    // Attaches to `edit` (and lives as its child). With `digits` above 0 the
    // text must have exactly that many digits ("01" for 1), for values the
    // device reads in a fixed form.
    WholeNumberField(QLineEdit *edit, int minimum, int maximum, int digits = 0);

    QLineEdit *edit() const { return m_edit; }

    // Takes the text now, as a finished edit would, but without emitting:
    // true with the value when it is valid; otherwise the notice, the value
    // in force back in the field, and false.
    bool take(int *value);
    // Both fields' values for a command that carries the two together, as
    // take() gives them; false without a word while either field is still
    // empty, so that finishing the first of the pair asks nothing of the
    // second before the user gets there.
    static bool takePair(WholeNumberField *first, WholeNumberField *second, int *firstValue, int *secondValue);

signals:
    // A finished edit left a whole number within the range.
    void committed(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The text as a whole number within the range; false for anything else.
    bool holdsValue(int *value = nullptr) const;
    // The notice for a value outside the range, in the user's language.
    QString rangeText() const;
    void finish(bool returnPressed);
    // The focus left the field (editing finished without Return).
    void leave();
    // What the user typed gives way to the value in force; nothing is taken.
    void discard();
    // `text` is the value in force and nothing typed remains.
    void putInForce(const QString &text);
    // Whether the field shows a change of the user's not yet taken.
    bool edited();
    void forgetButton();
    void refuse();

    QPointer<QLineEdit> m_edit;
    int m_minimum;
    int m_maximum;
    int m_digits;
    Qt::FocusReason m_leaveReason = Qt::OtherFocusReason;
    // Pending while a button that took the focus from the field is pressed:
    // its click, and its release as the fallback.
    QMetaObject::Connection m_afterButton[2];
    QString m_inForce;
    // The user has changed the text since the value in force was set.
    bool m_edited = false;
    // The change being reported is the user's (edited before changed).
    bool m_userChange = false;
};
