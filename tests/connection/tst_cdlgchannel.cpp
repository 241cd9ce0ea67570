/*
 * Drives the CDlgChannel dialog through child widgets found by object name. The dialog has four
 * connection groups; group 1's widgets carry the plain name, and groups 2 to 4 add the suffix _2
 * to _4. groupState turns one group into a short string of enabled flags plus the checked radio
 * button, so a single compare covers the whole group. The tests cover how the dialog is built, the
 * open and link-type switching, OK registering a "channel1" connection with CConnectMgr, Cancel
 * and close only hiding, and dragging. cleanup removes that connection after every test so none
 * carries over.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "cconnectmgr.h"
#include "cdlgchannel.h"

namespace {

// The order in which groupState reports these widgets after the "Open" switch: address radio,
// serial radio, address edit, port edit, serial port box, baud box.
const QStringList kLinkWidgets{"rdoIPAdress", "rdoCOM", "edtAddress", "edtPort", "cmbCOM", "cmbBaudRate"};

// Group 1 gives an empty suffix; group 3 gives "_3".
QString suffix(int group)
{
    return group == 1 ? QString() : QStringLiteral("_%1").arg(group);
}

// findChild returns null when no child of the dialog has that name.
template <typename T>
T *child(const QWidget &dialog, const QString &name, int group)
{
    return dialog.findChild<T *>(name + suffix(group));
}

// The enabled state of a group's seven widgets, "Open" first, as "1" and "0";
// then which radio button is checked.
QString groupState(const QWidget &dialog, int group)
{
    // For example "1110011 COM" means: switch enabled, both radios enabled, both edits disabled,
    // both serial boxes enabled, and serial checked.
    QString state;
    state += child<QWidget>(dialog, "chkSwitch", group)->isEnabled() ? '1' : '0';
    for (const QString &name : kLinkWidgets)
        state += child<QWidget>(dialog, name, group)->isEnabled() ? '1' : '0';
    // Both radios are tested, so "COM", "IP" or nothing follows the flags.
    state += child<QRadioButton>(dialog, "rdoCOM", group)->isChecked() ? " COM" : "";
    state += child<QRadioButton>(dialog, "rdoIPAdress", group)->isChecked() ? " IP" : "";
    return state;
}

} // namespace

class TestDlgChannel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void freshDialog();
    void openSwitchesTheGroupsLinkWidgets_data();
    void openSwitchesTheGroupsLinkWidgets();
    void okRegistersANewIdleClientEachTime();
    void cancelAndCloseOnlyHide();
    void dragMovesTheDialogByTheCursor();
};

void TestDlgChannel::cleanup()
{
    // OK in one test would otherwise leave "channel1" registered for the next.
    CConnectMgr::instance()->removeConnection("channel1");
}

void TestDlgChannel::freshDialog()
{
    QWidget parent;
    CDlgChannel dialog(&parent);
    // Construction alone fixes the size, makes a frameless tool window with a translucent
    // background, and leaves the dialog hidden.
    QCOMPARE(dialog.size(), QSize(571, 422));
    QCOMPARE(dialog.windowFlags() & (Qt::Tool | Qt::FramelessWindowHint), Qt::Tool | Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(dialog.isHidden());

    // Group 1 starts open on the serial link. Groups 2 to 4 start closed, with only their switch
    // enabled and serial still checked.
    QVERIFY(child<QCheckBox>(dialog, "chkSwitch", 1)->isChecked());
    QCOMPARE(groupState(dialog, 1), QStringLiteral("1110011 COM"));
    for (int group = 2; group <= 4; ++group) {
        QVERIFY(!child<QCheckBox>(dialog, "chkSwitch", group)->isChecked());
        QCOMPARE(groupState(dialog, group), QStringLiteral("1000000 COM"));
        QCOMPARE(child<QGroupBox>(dialog, "grpWall", group)->title(), QStringLiteral("Screen Wall %1").arg(group));
    }
    // The baud box offers eight rates and starts at 9600. Groups 3 and 4 show their serial port
    // and port edit defaults too.
    const QComboBox *baud = child<QComboBox>(dialog, "cmbBaudRate", 1);
    QCOMPARE(baud->count(), 8);
    QCOMPARE(baud->currentText(), QStringLiteral("9600"));
    QCOMPARE(child<QComboBox>(dialog, "cmbCOM", 3)->currentText(), QStringLiteral("COM1"));
    QCOMPARE(child<QLineEdit>(dialog, "edtPort", 4)->text(), QStringLiteral("1234"));
}

void TestDlgChannel::openSwitchesTheGroupsLinkWidgets_data()
{
    QTest::addColumn<int>("group");
    for (int group = 1; group <= 4; ++group)
        QTest::addRow("group %d", group) << group;
}

// Each step acts on its own group only; the other groups keep their state.
void TestDlgChannel::openSwitchesTheGroupsLinkWidgets()
{
    // Records the other three groups before any change. The tested group's slot stays empty and is
    // skipped by othersUnchanged.
    QFETCH(int, group);
    CDlgChannel dialog;
    QStringList others;
    for (int g = 1; g <= 4; ++g)
        others << (g == group ? QString() : groupState(dialog, g));
    const auto othersUnchanged = [&] {
        for (int g = 1; g <= 4; ++g) {
            if (g != group && groupState(dialog, g) != others.at(g - 1))
                return false;
        }
        return true;
    };

    QCheckBox *open = child<QCheckBox>(dialog, "chkSwitch", group);
    // setChecked goes through the same toggle handling as a click, and the group opens on its
    // serial link.
    open->setChecked(true);
    QCOMPARE(groupState(dialog, group), QStringLiteral("1110011 COM"));

    // Choosing IP swaps the pairs: the edits become enabled and the serial boxes disabled.
    QTest::mouseClick(child<QRadioButton>(dialog, "rdoIPAdress", group), Qt::LeftButton);
    QCOMPARE(groupState(dialog, group), QStringLiteral("1111100 IP"));

    QTest::mouseClick(child<QRadioButton>(dialog, "rdoCOM", group), Qt::LeftButton);
    QCOMPARE(groupState(dialog, group), QStringLiteral("1110011 COM"));

    // Closing disables everything except the switch, and the serial radio stays checked.
    open->setChecked(false);
    QCOMPARE(groupState(dialog, group), QStringLiteral("1000000 COM"));

    // Back on: serial selected again, the edits stay off even after "IP" was used.
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(open->isChecked());
    QCOMPARE(groupState(dialog, group), QStringLiteral("1110011 COM"));
    QVERIFY(othersUnchanged());
}

// OK hides the dialog and registers "channel1" with type 2 and a CTcpClient. A second OK puts a
// new client into the entry instead of reusing the first. The name lookup is case-sensitive, so
// "Channel1" finds nothing. The test deletes both clients itself.
void TestDlgChannel::okRegistersANewIdleClientEachTime()
{
    CDlgChannel dialog;
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    QVERIFY(dialog.isHidden());
    const ConnectionEntry *entry = CConnectMgr::instance()->findConnection("channel1");
    QVERIFY(entry);
    QCOMPARE(entry->type, 2);
    CTcpClient *first = entry->tcpClient;
    QVERIFY(first);

    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    CTcpClient *second = CConnectMgr::instance()->findConnection("channel1")->tcpClient;
    QVERIFY(second && second != first);
    QVERIFY(!CConnectMgr::instance()->findConnection("Channel1"));
    delete first;
    delete second;
}

void TestDlgChannel::cancelAndCloseOnlyHide()
{
    QWidget parent;
    // The QPointer would turn null if the dialog were deleted, so QVERIFY(dialog) shows that
    // Cancel and close only hide it.
    QPointer<CDlgChannel> dialog = new CDlgChannel(&parent);
    child<QCheckBox>(*dialog, "chkSwitch", 2)->setChecked(true);
    for (const char *button : {"btnCancel", "btnCloseDialog"}) {
        dialog->show();
        QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(dialog->isHidden());
        QVERIFY(dialog);
        QVERIFY(child<QCheckBox>(*dialog, "chkSwitch", 2)->isChecked()); // state kept for next time
    }
    // Neither button registers a connection.
    QVERIFY(!CConnectMgr::instance()->findConnection("channel1"));
}

// Pressing at (200, 200) and moving to (230, 190) must move the window by the cursor's change,
// (30, -10).
void TestDlgChannel::dragMovesTheDialogByTheCursor()
{
    CDlgChannel dialog;
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();

    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    // dragging is a public member, read here to see the press start a drag.
    QVERIFY(dialog.dragging);
    // Qt Test's move events carry no buttons; send one with the left button held.
    QMouseEvent move(QEvent::MouseMove, QPointF(230, 190), dialog.mapToGlobal(QPoint(230, 190)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    QCOMPARE(dialog.pos(), start + QPoint(30, -10));

    // Without the left button held a move does nothing.
    QMouseEvent hover(QEvent::MouseMove, QPointF(260, 260), dialog.mapToGlobal(QPoint(260, 260)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &hover);
    QCOMPARE(dialog.pos(), start + QPoint(30, -10));

    // A press on one of the buttons ends the drag.
    QTest::mousePress(dialog.findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    // The press is sent to the button, and the dialog must still notice it and clear dragging.
    QVERIFY(!dialog.dragging);
}

// QTEST_MAIN creates a full QApplication, which the dialog's widgets need.
QTEST_MAIN(TestDlgChannel)
#include "tst_cdlgchannel.moc"
