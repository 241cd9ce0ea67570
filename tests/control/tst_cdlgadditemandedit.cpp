/*
 * Tests the add/edit dialog by running it modally and driving it from zero-delay timers that fire
 * inside exec. With the hex box ticked, OK refuses anything but hex digits. URL mode relabels the
 * command field and hides the box. Length and character limits keep the dialog open with the typed
 * texts. Close, the title close button and Escape leave m_bConfirmed false. runWithOk hands its
 * results back through pointers, and a nested timer answers any warning box that OK opens.
 */
#include <QtTest>

#include "cdlgadditemandedit.h"
#include "cdlginputormessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// The add/edit question: the hexadecimal check of OK, the URL mode, and
// the ways out that leave it unconfirmed.
class tst_CDlgAddItemAndEdit : public QObject
{
    Q_OBJECT

private:
    // Finds a child by object name; T defaults to QWidget when only a lookup is needed.
    template <typename T = QWidget>
    static T *child(QWidget *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }

    // Runs the dialog modally and, from inside the run, types the command,
    // sets the box and presses OK; a warning box is confirmed and recorded,
    // and a dialog still open afterwards is closed with its Close button.
    static void runWithOk(CDlgAddItemAndEdit &dialog, const QString &command, bool hex, QStringList *warnings,
                          bool *stayedOpen)
    {
        *stayedOpen = false;
        // The timer fires only once exec has started its event loop, so the typing and clicks
        // happen while the dialog is modal. Called before exec, they would run with no loop to
        // return to.
        QTimer::singleShot(0, &dialog, [&] {
            child<QLineEdit>(&dialog, "TextCmd")->setText(command);
            child<QCheckBox>(&dialog, "CheckHex")->setChecked(hex);
            // This timer is queued before OK is clicked. If the click opens a modal warning box,
            // the box's own event loop runs the timer, which finds the box as the active modal
            // widget. qobject_cast skips any other kind of widget.
            QTimer::singleShot(0, &dialog, [warnings] {
                auto *box = qobject_cast<CDlgInputOrMessage *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                *warnings << box->titleLabel->text().trimmed() + QLatin1Char('|') + box->textLabel->text();
                box->okButton->click();
            });
            // The click returns only after the inner timer has confirmed any warning box, so the
            // visibility read next reflects the check's outcome.
            child<QPushButton>(&dialog, "BtnOK")->click();
            *stayedOpen = dialog.isVisible();
            // A refused OK leaves the dialog open; closing it lets exec return so the test can go
            // on.
            if (dialog.isVisible())
                child<QPushButton>(&dialog, "BtnClose")->click();
        });
        dialog.exec();
    }

private slots:
    void hexCheckOfOk_data();
    void hexCheckOfOk();
    void urlModeChecksNothing();
    void fieldLimitsAreRefusedWhileOpen_data();
    void fieldLimitsAreRefusedWhileOpen();
    void waysOutLeaveItUnconfirmed_data();
    void waysOutLeaveItUnconfirmed();
    void dragMovesTheWindow();
};

void tst_CDlgAddItemAndEdit::hexCheckOfOk_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<bool>("accepted");

    // The rows show which inputs the check refuses: "x" and "G" are not hex digits and the space
    // in "0A ff" is refused too. Mixed case such as "0a0B" passes, and so does the empty text.
    QTest::newRow("0x12 refused") << "0x12" << true << false;
    QTest::newRow("0A ff refused") << "0A ff" << true << false;
    QTest::newRow("G refused") << "G" << true << false;
    QTest::newRow("0") << "0" << true << true;
    QTest::newRow("0a0B") << "0a0B" << true << true;
    QTest::newRow("ABC") << "ABC" << true << true;
    QTest::newRow("empty") << "" << true << true;
    // With the box unticked no check runs, so even non-hex text is accepted.
    QTest::newRow("text command, anything goes") << "0x12 G" << false << true;
}

void tst_CDlgAddItemAndEdit::hexCheckOfOk()
{
    QFETCH(QString, command);
    QFETCH(bool, hex);
    QFETCH(bool, accepted);

    CDlgAddItemAndEdit dialog;
    dialog.setName(QStringLiteral("Lamp"));
    dialog.setCommand(QStringLiteral("preset"));
    bool stayedOpen = false;
    QStringList warnings;
    runWithOk(dialog, command, hex, &warnings, &stayedOpen);

    // An accepted OK sets m_bConfirmed and closes the dialog, while a refused one leaves it open
    // with exactly one warning.
    QCOMPARE(dialog.m_bConfirmed, accepted);
    QCOMPARE(stayedOpen, !accepted);
    QCOMPARE(warnings, accepted ? QStringList() : QStringList{"Warning|无效的十六进制"});
    // The texts are taken before the check, refused or not.
    QCOMPARE(dialog.m_strCmd, command);
    QCOMPARE(dialog.m_strName, QStringLiteral("Lamp"));
    // The dialog was never preset to hex, so m_bHex is true only when OK was accepted with the box
    // ticked; a refused OK leaves it unset.
    QCOMPARE(dialog.m_bHex, accepted && hex);
}

void tst_CDlgAddItemAndEdit::urlModeChecksNothing()
{
    CDlgAddItemAndEdit dialog;
    // UrlMode renames the field label to "URL", hides the hex box and resizes the command field to
    // 241x20.
    dialog.setEditMode(CDlgAddItemAndEdit::UrlMode);
    dialog.setName(QStringLiteral("Gate"));
    dialog.setCommand(QStringLiteral("rtsp://127.0.0.1/a"));
    QCOMPARE(child<QLabel>(&dialog, "label_2")->text(), QStringLiteral("URL"));
    QVERIFY(child<QCheckBox>(&dialog, "CheckHex")->isHidden());
    QCOMPARE(child<QLineEdit>(&dialog, "TextCmd")->size(), QSize(241, 20));
    QCOMPARE(child<QLineEdit>(&dialog, "TextCmd")->text(), QStringLiteral("rtsp://127.0.0.1/a"));

    bool stayedOpen = true;
    // URL mode runs no hex check, so a single OK click closes the dialog and no warning box needs
    // answering.
    QTimer::singleShot(0, &dialog, [&] {
        child<QPushButton>(&dialog, "BtnOK")->click();
        stayedOpen = dialog.isVisible();
    });
    dialog.exec();
    QVERIFY(!stayedOpen);
    QVERIFY(dialog.m_bConfirmed);
    QCOMPARE(dialog.m_strCmd, QStringLiteral("rtsp://127.0.0.1/a"));
    QVERIFY(!dialog.m_bHex);

    // Any other mode changes nothing.
    CDlgAddItemAndEdit command;
    // Mode 0 keeps the "Cmd" label and the visible hex box.
    command.setEditMode(0);
    QCOMPARE(child<QLabel>(&command, "label_2")->text(), QStringLiteral("Cmd"));
    QVERIFY(!child<QCheckBox>(&command, "CheckHex")->isHidden());
}

// Both texts go into fixed-width fields of device commands: what a field
// cannot carry is refused with its reason, and the dialog stays open with
// the typed texts.
void tst_CDlgAddItemAndEdit::fieldLimitsAreRefusedWhileOpen_data()
{
    QTest::addColumn<bool>("url");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice"); // empty: accepted

    const QString url100 = QStringLiteral("rtsp://127.0.0.1/") + QString(83, QLatin1Char('a'));
    QTest::newRow("command of 50 bytes") << false << "Lamp" << QString(50, QLatin1Char('c')) << "";
    QTest::newRow("command of 51 bytes") << false << "Lamp" << QString(51, QLatin1Char('c'))
                                         << "The command is too long (at most 50 bytes).";
    QTest::newRow("command with '>'") << false << "Lamp" << "PWR>ON"
                                      << "Commands cannot contain <, > or control characters.";
    QTest::newRow("command with a line feed") << false << "Lamp" << "PWR\nON"
                                              << "Commands cannot contain <, > or control characters.";
    QTest::newRow("URL of 100 bytes") << true << "Gate" << url100 << "";
    QTest::newRow("URL of 101 bytes") << true << "Gate" << url100 + QLatin1Char('a')
                                      << "The URL is too long (at most 100 bytes).";
    QTest::newRow("URL with '<'") << true << "Gate" << "rtsp://127.0.0.1/<a" << "URLs cannot contain <, > or control characters.";
    // The 40-byte name limit holds in URL mode as well.
    QTest::newRow("URL mode, name of 41 bytes") << true << QString(41, QLatin1Char('n')) << "rtsp://127.0.0.1/a"
                                                << "The name is too long (at most 40 bytes).";
    // A name of only spaces counts as empty.
    QTest::newRow("blank name") << false << "  " << "x" << "The name cannot be empty!";
}

void tst_CDlgAddItemAndEdit::fieldLimitsAreRefusedWhileOpen()
{
    QFETCH(bool, url);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, notice);

    CDlgAddItemAndEdit dialog;
    if (url)
        dialog.setEditMode(CDlgAddItemAndEdit::UrlMode);
    dialog.setName(name);
    bool stayedOpen = false;
    QStringList warnings;
    // The hex box stays unticked, so only the length, character and empty-name checks can refuse.
    runWithOk(dialog, text, false, &warnings, &stayedOpen);

    QCOMPARE(dialog.m_bConfirmed, notice.isEmpty());
    QCOMPARE(stayedOpen, !notice.isEmpty());
    // These notices come from an "Information" box, unlike the hex check's "Warning" box.
    QCOMPARE(warnings, notice.isEmpty() ? QStringList() : QStringList{"Information|" + notice});
    // A refused OK leaves what the user typed in both fields.
    QCOMPARE(child<QLineEdit>(&dialog, "TextName")->text(), name);
    QCOMPARE(child<QLineEdit>(&dialog, "TextCmd")->text(), text);
}

void tst_CDlgAddItemAndEdit::waysOutLeaveItUnconfirmed_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Close") << "BtnClose";
    QTest::newRow("title close") << "BtnCloseDig";
    QTest::newRow("Escape") << "Escape";
}

void tst_CDlgAddItemAndEdit::waysOutLeaveItUnconfirmed()
{
    QFETCH(QString, way);
    CDlgAddItemAndEdit dialog;
    // The hex box is preset so the test can show that none of these exits takes or clears it.
    dialog.setHex(true);
    QVERIFY(child<QCheckBox>(&dialog, "CheckHex")->isChecked());
    QTimer::singleShot(0, &dialog, [&] {
        // Escape goes through the key handler; the two buttons are found by the object names in
        // the data rows.
        if (way == QLatin1String("Escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.findChild<QPushButton *>(way)->click();
    });
    dialog.exec();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.m_bConfirmed);
    QVERIFY(dialog.m_bHex); // as preset: only an accepted OK takes the box
}

void tst_CDlgAddItemAndEdit::dragMovesTheWindow()
{
    CDlgAddItemAndEdit dialog;
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    // The point lies below the form's panels, so the press lands on the dialog itself rather than
    // on a child.
    const QPoint local(5, 200); // below the form's panels: the dialog itself
    QMouseEvent press(QEvent::MouseButtonPress, local, dialog.mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
    const QPoint to = local + QPoint(30, 12);
    // A move of (30, 12) with the left button held must move the window by the same offset from
    // where the press grabbed it.
    QMouseEvent move(QEvent::MouseMove, to, dialog.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    QCOMPARE(dialog.pos(), start + QPoint(30, 12));

    QMouseEvent release(QEvent::MouseButtonRelease, to, dialog.mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&dialog, &release);
    const QPoint after = dialog.pos();
    // The stray move still reports the left button held, yet the window must stay put, which shows
    // that the release ended the drag.
    QMouseEvent stray(QEvent::MouseMove, local, dialog.mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&dialog, &stray);
    QCOMPARE(dialog.pos(), after);
}

QTEST_MAIN(tst_CDlgAddItemAndEdit)
#include "tst_cdlgadditemandedit.moc"
