#pragma once

// Answers the modal dialogs that code under test runs with exec(), one
// scripted answer per dialog, in order, and keeps what each one showed. A
// message box is confirmed or cancelled; any other dialog is rejected (never
// accepted: a communication dialog accepted would connect somewhere).

#include "cdlginputormessage.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

class ModalScript : public QObject
{
public:
    struct Seen
    {
        QString className;
        QString title;
        QString text;
        QString textStyle;
    };
    // Runs on the dialog before it is answered (to inspect or drive it).
    using Action = std::function<void(QWidget *)>;

    ModalScript()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    // Queue answers: true confirms a message box, false cancels it.
    void answer(bool confirm, Action action = nullptr) { m_answers.append({confirm, std::move(action)}); }

    QList<Seen> seen;
    int pending() const { return m_answers.size(); }

private:
    struct Answer
    {
        bool confirm;
        Action action;
    };

    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || !modal->isVisible())
            return;
        m_last = modal;
        Seen entry;
        entry.className = QLatin1String(modal->metaObject()->className());
        const Answer answer = m_answers.isEmpty() ? Answer{false, nullptr} : m_answers.takeFirst();
        if (answer.action)
            answer.action(modal);
        if (auto *box = qobject_cast<CDlgInputOrMessage *>(modal)) {
            entry.title = box->titleLabel->text().trimmed();
            entry.text = box->textLabel->text();
            entry.textStyle = box->textLabel->styleSheet();
            seen.append(entry);
            (answer.confirm ? box->okButton : box->cancelButton)->click();
        } else {
            seen.append(entry);
            if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                if (dialog->isVisible())
                    dialog->reject();
            } else {
                modal->close();
            }
        }
    }

    QList<Answer> m_answers;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};
