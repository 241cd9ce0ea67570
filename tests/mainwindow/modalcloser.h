#pragma once

// Closes the console's modal message boxes as they come up and keeps their
// texts, so that code which shows a box with exec() can run in a test.

#include "cdlginputormessage.h"

#include <QApplication>
#include <QLabel>
#include <QObject>
#include <QStringList>
#include <QTimer>

class ModalCloser : public QObject
{
public:
    explicit ModalCloser(QObject *parent = nullptr)
        : QObject(parent)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<CDlgInputOrMessage *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts.append(box->textLabel ? box->textLabel->text() : QString());
            titles.append(box->titleLabel ? box->titleLabel->text().trimmed() : QString());
            box->on_btnOK_click();
        });
        m_timer.start();
    }

    QStringList texts;
    QStringList titles;

private:
    QTimer m_timer;
};
