/*
 * Checks CDlgProgrammableAdvancedSetting through Qt Test: its starting widgets, what each way of
 * closing it leaves in the four members, the widgets kept from one opening to the next, and
 * dragging the frameless window. Most cases run the dialog modally through run(), which puts the
 * test steps on a zero-delay timer so they execute inside exec()'s own event loop. members()
 * flattens connect type, ASCII flag, address or COM, and port or baud into one pipe-separated
 * string, and every data row compares against that string.
 */
#include <QtTest>

#include "cdlgprogrammableadvancedsetting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// The programmable panel's link and data-type choice: what OK, Cancel, the
// close button and Escape leave in the four members, the widgets kept from
// one opening to the next, and the drag.
class tst_CDlgProgrammableAdvancedSetting : public QObject
{
    Q_OBJECT

private:
    // Finds a descendant by object name, cast to T; findChild gives null when no child has both
    // that name and that type.
    template <typename T = QWidget>
    static T *child(QWidget *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    static QString members(const CDlgProgrammableAdvancedSetting &dialog)
    {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(dialog.m_nConnectType)
            .arg(dialog.m_bAsciiData ? 1 : 0)
            .arg(dialog.m_strAddressOrCom, dialog.m_strPortOrBaud);
    }
    // Runs the dialog modally with `steps` done from inside the run.
    static void run(CDlgProgrammableAdvancedSetting &dialog, const std::function<void()> &steps)
    {
        // The dialog is still hidden when this is queued, so the lambda runs only after exec() has
        // started its loop. If the steps leave the dialog open, reject() ends it so that exec()
        // returns.
        QTimer::singleShot(0, &dialog, [&] {
            steps();
            if (dialog.isVisible())
                dialog.reject();
        });
        dialog.exec();
    }

private slots:
    void startState();
    void closingWays_data();
    void closingWays();
    void widgetsOutliveAnOpening();
    void dragMovesOnlyFromTheBackground();
};

// A new dialog is 400x300 and frameless. Both link fields are off, the NET address is filled in,
// eight baud rates are listed with 9600 chosen, no COM port is listed, and ASCII is checked.
void tst_CDlgProgrammableAdvancedSetting::startState()
{
    CDlgProgrammableAdvancedSetting dialog;
    QCOMPARE(dialog.size(), QSize(400, 300));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!child(&dialog, "edtAdviceIPAddress")->isEnabled());
    QVERIFY(!child(&dialog, "cmbBaudRate")->isEnabled());
    QCOMPARE(child<QLineEdit>(&dialog, "edtAdviceIPAddress")->text(), QStringLiteral("192.168.1.190"));
    QCOMPARE(child<QComboBox>(&dialog, "cmbBaudRate")->currentText(), QStringLiteral("9600"));
    QCOMPARE(child<QComboBox>(&dialog, "cmbBaudRate")->count(), 8);
    QCOMPARE(child<QComboBox>(&dialog, "cmbCom")->count(), 0);
    QVERIFY(child<QRadioButton>(&dialog, "rdoASCII")->isChecked());
}

// Every row starts from setSendSetting(2, "a", "b", false), so "2|0|a|b" means nothing was stored.
// OK stores the clicked link with its field values (NET 0, COM 1) and the radio choice. OK without
// a link click keeps type 2 and clears both strings. Cancel and the title close leave "2|1||"
// whatever was chosen.
void tst_CDlgProgrammableAdvancedSetting::closingWays_data()
{
    QTest::addColumn<QString>("link");   // NET, COM or none
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("button"); // btnOK, btnCancel, btnCloseDialog or Escape
    QTest::addColumn<QString>("expected");

    QTest::newRow("OK after NET") << "NET" << false << "btnOK" << "0|1|192.168.1.190|6666";
    QTest::newRow("OK after COM") << "COM" << false << "btnOK" << "1|1||9600";
    // Hexadecimal chosen gives ASCII 0, while the type stays the one passed in.
    QTest::newRow("OK with type 2 untouched") << "none" << true << "btnOK" << "2|0||";
    QTest::newRow("Cancel after hexadecimal") << "NET" << true << "btnCancel" << "2|1||";
    QTest::newRow("title close") << "COM" << false << "btnCloseDialog" << "2|1||";
    QTest::newRow("Escape keeps the values passed in") << "none" << true << "Escape" << "2|0|a|b";
    QTest::newRow("Escape keeps a link clicked meanwhile") << "COM" << false << "Escape" << "1|0|a|b";
}

void tst_CDlgProgrammableAdvancedSetting::closingWays()
{
    QFETCH(QString, link);
    QFETCH(bool, hex);
    QFETCH(QString, button);
    QFETCH(QString, expected);

    CDlgProgrammableAdvancedSetting dialog;
    dialog.setSendSetting(2, "a", "b", false);
    run(dialog, [&] {
        if (link == "NET")
            child<QPushButton>(&dialog, "btnSelectNET")->click();
        else if (link == "COM")
            child<QPushButton>(&dialog, "btnSelectCOM")->click();
        (hex ? child<QRadioButton>(&dialog, "rdoHexadecimal") : child<QRadioButton>(&dialog, "rdoASCII"))->setChecked(true);
        // Escape goes through the dialog's key handling; the other closing ways are found by their
        // object names.
        if (button == "Escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.findChild<QPushButton *>(button)->click();
        // Each closing way must hide the dialog by itself, before run()'s fallback reject() could
        // do it.
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(members(dialog), expected);
}

void tst_CDlgProgrammableAdvancedSetting::widgetsOutliveAnOpening()
{
    CDlgProgrammableAdvancedSetting dialog;
    dialog.setSendSetting(2, QString(), QString(), true);
    run(dialog, [&] {
        child<QPushButton>(&dialog, "btnSelectNET")->click();
        child<QPushButton>(&dialog, "btnCancel")->click();
    });
    // A NET click followed by Cancel ends in the same members as any Cancel.
    QCOMPARE(members(dialog), QStringLiteral("2|1||"));

    // Reopened: NET still chosen on screen, but OK without a new click
    // takes the type passed in.
    dialog.setSendSetting(2, QString(), QString(), true);
    // Read inside the second run, so it shows the widgets as reopened, NET fields on and baud off.
    bool netFieldsOn = false;
    run(dialog, [&] {
        netFieldsOn = child(&dialog, "edtAdviceIPAddress")->isEnabled() && child(&dialog, "edtPort")->isEnabled()
                      && !child(&dialog, "cmbBaudRate")->isEnabled();
        child<QPushButton>(&dialog, "btnOK")->click();
    });
    QVERIFY(netFieldsOn);
    // OK with no new click takes type 2 from setSendSetting, with empty strings.
    QCOMPARE(members(dialog), QStringLiteral("2|1||"));
}

// The window moves by the mouse offset after a left press on its own background. A press that a
// child button then claims with pressed() moves nothing.
void tst_CDlgProgrammableAdvancedSetting::dragMovesOnlyFromTheBackground()
{
    CDlgProgrammableAdvancedSetting dialog;
    dialog.move(200, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto send = [&](QWidget *target, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
                    Qt::MouseButtons buttons) {
        // Carries both the target-local and the global position; sendEvent delivers it at once,
        // with no event loop.
        QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };

    // A press on OK ends in button_pressed: the moves after it do nothing.
    auto *ok = child<QPushButton>(&dialog, "btnOK");
    send(&dialog, QEvent::MouseButtonPress, QPoint(5, 296), Qt::LeftButton, Qt::LeftButton);
    // The press reached the dialog first, and OK's pressed() is then emitted by hand, so the moves
    // that follow are ignored.
    emit ok->pressed();
    const QPoint start = dialog.pos();
    send(&dialog, QEvent::MouseMove, QPoint(40, 296), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.pos(), start);

    send(&dialog, QEvent::MouseButtonPress, QPoint(5, 296), Qt::LeftButton, Qt::LeftButton);
    // From (5,296) to (25,306) the window moves by (20,10).
    send(&dialog, QEvent::MouseMove, QPoint(25, 306), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.pos(), start + QPoint(20, 10));
    // A right press starts nothing.
    const QPoint after = dialog.pos();
    // A right press followed by a move leaves the position where the last drag put it.
    send(&dialog, QEvent::MouseButtonPress, QPoint(5, 296), Qt::RightButton, Qt::RightButton);
    send(&dialog, QEvent::MouseMove, QPoint(50, 296), Qt::NoButton, Qt::RightButton);
    QCOMPARE(dialog.pos(), after);
}

QTEST_MAIN(tst_CDlgProgrammableAdvancedSetting)
#include "tst_cdlgprogrammableadvancedsetting.moc"
