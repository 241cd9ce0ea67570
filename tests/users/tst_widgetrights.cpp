// The logged-in user's rights on the main window: one table of rights texts
// and the guarded controls each leaves enabled, the grey look of what is
// disabled, and the rights test other subsystems ask.

#include "../mainwindow/devicedbfixture.h"
#include "../mainwindow/mainwindowfixture.h"

#include "cdatabaseproject.h"
#include "cdatainputitem.h"
#include "cdlglogin.h"
#include "cdlgprogrammable.h"
#include "ctreewidgetsignal.h"
#include "loginevents.h"
#include "mainwindowaccess.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Every control a user below level 3 may lose.
const char *const kGuarded[] = {
    "screenGroupButton", "btnSpliceCaption", "screenJointResolution", "saveJointPlan", "btnPollJointPlan",
    "planSettingButton", "previewSwitchButton", "saveMatrixPlan", "btnPollMatrixPlan", "centerControlButton",
    "userManagerButton", "screenWall1Button", "screenWall2Button", "screenWall3Button", "screenWall4Button",
    "screenWall5Button", "m_pLEdtLeftScreen", "m_pLEdtCenterScreen", "m_pLEdtRightScreen", "m_pLEdtOtherScreen",
    "m_pLEdtFifthScreen",
};

// The guarded names in kGuarded order, the same order enabledGuarded reports, so expected lists
// must keep it.
QStringList allGuarded()
{
    QStringList names;
    for (const char *name : kGuarded)
        names << QLatin1String(name);
    return names;
}

// A local copy of the device's database at version 3: the device reports
// the same version, so the login imports none of its users.
void storeCurrentDeviceDatabase()
{
    // Version 3 matches the reply the fake device gives to the version query in the online login
    // test.
    QVERIFY(testdb::exec(storageDatabasePath, {QStringLiteral("CREATE TABLE database_ver (id INTEGER, version VCHAR)"),
                                               QStringLiteral("INSERT INTO database_ver VALUES (1, '3')")}));
}

// Runs one statement with bound values on the project database through a connection of its own,
// closed afterwards.
void runInProject(const QString &statement, const QVariantList &values)
{
    CDataBaseProject project(currentProjectPath);
    QVERIFY(project.execBound(statement, values));
    project.close();
}

} // namespace

class tst_WidgetRights : public QObject
{
    Q_OBJECT

private:
    // Built by init for each test and torn down by cleanup. The online login test builds it a
    // second time with the fake device's port.
    MainWindowFixture fixture;

    // The ports of the inputs the input tree lists.
    QList<int> listedInputs() const
    {
        QList<int> ports;
        // Items without input data and hidden items are skipped, so the result holds only the
        // ports the user can see.
        for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
            const CDataInputItem *input = g_pTreeWidgetSignalMgr->dataOfItem(item);
            if (input && !item->isHidden())
                ports << input->m_nPort;
        }
        return ports;
    }

    // Names of the guarded controls that are enabled now, in kGuarded order.
    QStringList enabledGuarded() const
    {
        QStringList names;
        for (const char *name : kGuarded) {
            if (fixture.child(name)->isEnabled())
                names << QLatin1String(name);
        }
        return names;
    }

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void init() { QVERIFY(fixture.build()); }
    void cleanup() { fixture.tearDown(); }

    void rightsTextsEnableTheirControls_data();
    void rightsTextsEnableTheirControls();
    void administratorsKeepTheFormAsItIs();
    void disabledControlsLookGrey();
    void hasRight_data();
    void hasRight();
    void loginAppliesTheUser();
    void onlineLoginTakesTheRightsOfTheProjectRowOfThatName_data();
    void onlineLoginTakesTheRightsOfTheProjectRowOfThatName();
};

// The texts decode as in the rights tests: 10 is right 4 alone, 0001 is right 8, 200c is rights 5,
// 10 and 11, and 40 is right 6. Right 4 enables calling a joint plan but not saving one. A type
// other than Administrators, here Guest, is tested like a user.
void tst_WidgetRights::rightsTextsEnableTheirControls_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QStringList>("enabled");

    QTest::newRow("FFFFFFFF") << "User" << "FFFFFFFF" << allGuarded();
    QTest::newRow("ffff03") << "User" << "ffff03" << allGuarded();
    QTest::newRow("0a0a01: rights 1 3 9 11 16")
        << "User" << "0a0a01"
        << QStringList{"btnSpliceCaption", "saveJointPlan", "btnPollJointPlan", "centerControlButton",
                       "screenWall4Button", "m_pLEdtOtherScreen"};
    QTest::newRow("empty: nothing") << "User" << "" << QStringList();
    QTest::newRow("right 4 alone: call, not save") << "Advanced User" << "10" << QStringList{"btnPollJointPlan"};
    QTest::newRow("right 8 alone") << "User" << "0001" << QStringList{"btnPollMatrixPlan"};
    QTest::newRow("rights 5, 10 and 11 enable nothing") << "User" << "200c" << QStringList();
    QTest::newRow("unknown type is tested like a user") << "Guest" << "40" << QStringList{"planSettingButton",
                                                                                            "previewSwitchButton"};
}

void tst_WidgetRights::rightsTextsEnableTheirControls()
{
    QFETCH(QString, type);
    QFETCH(QString, limit);
    QFETCH(QStringList, enabled);
    // Rights are applied as for user 7 with no port lists; only the type and the function text
    // vary.
    fixture.window->applyUserRights(7, "abc", type, {limit}, {}, {});
    QCOMPARE(enabledGuarded(), enabled);
}

void tst_WidgetRights::administratorsKeepTheFormAsItIs()
{
    QStringList before = enabledGuarded();
    const QString style = fixture.child("screenGroupButton")->styleSheet();
    // Administrators keep the controls and style the form was built with, even with an empty
    // rights text, and rank level 3.
    fixture.window->applyUserRights(1, "ADMIN", "Administrators", {""}, {}, {});
    QCOMPARE(enabledGuarded(), before);
    QCOMPARE(fixture.child("screenGroupButton")->styleSheet(), style);
    QCOMPARE(fixture.window->updateUserLevel(), 3);
}

void tst_WidgetRights::disabledControlsLookGrey()
{
    // 0a0a01 leaves screenGroupButton, saveMatrixPlan, userManagerButton, screenWall1Button and
    // m_pLEdtLeftScreen disabled, so their grey looks can be checked.
    fixture.window->applyUserRights(7, "abc", "User", {"0a0a01"}, {}, {});
    const QString groupStyle = fixture.child("screenGroupButton")->styleSheet();
    // A button with an image keeps it in its new sheet and gains a grey rule for the disabled
    // state.
    QVERIFY(groupStyle.contains(QStringLiteral("border-image:url(:/images/icon/splice/splicing.png)")));
    QVERIFY(groupStyle.contains(QStringLiteral("#d5d5d5")));
    QVERIFY(groupStyle.contains(QStringLiteral("QPushButton:disabled")));
    QVERIFY(fixture.child("userManagerButton")->styleSheet().contains(
        QStringLiteral(":/images/icon/seting/User Management.png")));
    QVERIFY(fixture.child("screenWall1Button")->styleSheet().contains(QStringLiteral(":/images/icon/splice/wall.png")));
    // A button without an image has its whole sheet replaced by plain grey colours.
    QCOMPARE(fixture.child("saveMatrixPlan")->styleSheet(),
             QStringLiteral("QPushButton {background-color:#d5d5d5;color: #747474;}"));
    // Companions: greyed with their button; labels stay enabled, wall edits do not.
    QCOMPARE(fixture.child("spliceLabel")->styleSheet(), QStringLiteral("color: #d5d5d5;"));
    QVERIFY(fixture.child("spliceLabel")->isEnabled());
    QCOMPARE(fixture.child("PollMatrixPlanLabel")->styleSheet(), QStringLiteral("color: #d5d5d5;"));
    QCOMPARE(fixture.child("m_pLEdtLeftScreen")->styleSheet(), QStringLiteral("color: #d5d5d5;"));
    QVERIFY(!fixture.child("m_pLEdtLeftScreen")->isEnabled());
    // Granted ones keep their own look.
    QVERIFY(!fixture.child("btnSpliceCaption")->styleSheet().contains(QStringLiteral("#d5d5d5")));
    QVERIFY(!fixture.child("m_pLEdtOtherScreen")->styleSheet().contains(QStringLiteral("#d5d5d5")));
    // Right 3 enables the plan-call button, so its label keeps its look.
    QVERIFY(fixture.child("btnPollJointPlan")->isEnabled());
    QVERIFY(!fixture.child("splicePlanPollLabel")->styleSheet().contains(QStringLiteral("#d5d5d5")));
}

void tst_WidgetRights::hasRight_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("granted");

    // Rights above 17 are refused even when the text sets their bits, as ffffff does for 18 to 23.
    // Administrators, matched case-sensitively, are granted any number, even 99, with an empty
    // text.
    QTest::newRow("user, granted") << "User" << "0a0a01" << 16 << true;
    QTest::newRow("user, not granted") << "User" << "0a0a01" << 4 << false;
    QTest::newRow("user, beyond 17") << "User" << "ffffff" << 18 << false;
    QTest::newRow("administrator, right 10") << "Administrators" << "" << 10 << true;
    QTest::newRow("administrator, right 99") << "Administrators" << "" << 99 << true;
    QTest::newRow("case of the type matters") << "administrators" << "" << 0 << false;
}

void tst_WidgetRights::hasRight()
{
    QFETCH(QString, type);
    QFETCH(QString, limit);
    QFETCH(int, right);
    QFETCH(bool, granted);
    // Before any login no right is granted.
    QVERIFY(!fixture.window->hasRight(0));
    QCOMPARE(fixture.window->updateUserLevel(), 0);
    fixture.window->applyUserRights(7, "abc", type, {limit}, {}, {});
    QCOMPARE(fixture.window->hasRight(right), granted);
}

void tst_WidgetRights::loginAppliesTheUser()
{
    // Drives the window through the login event alone, with no dialog or device.
    QSignalSpy shown(fixture.window.get(), &Widget::si_setLblCurrentUser);
    LoginUser user;
    user.id = 7;
    user.name = "abc";
    user.type = "User";
    user.rights = QStringList{"0a0a01"};
    user.inputPorts = QString("0,1,1").split(',');
    // The trailing comma leaves an empty third entry, which permits no port.
    user.outputPorts = QString("1,0,").split(',');
    emit LoginEvents::instance()->si_userLoggedIn(user);

    QCOMPARE(fixture.window->currentUserId(), 7);
    QCOMPARE(fixture.window->currentUserName(), QStringLiteral("abc"));
    QCOMPARE(fixture.window->currentUserType(), QStringLiteral("User"));
    // Input entries 0,1,1 decode to ports 2 and 3, and output entries 1,0, decode to port 1.
    QCOMPARE(fixture.window->currentInputLimits(), (QStringList{"2", "3"}));
    QCOMPARE(fixture.window->currentOutputLimits(), QStringList{"1"});
    QVERIFY(fixture.window->hasRight(9));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("abc"));
    // None of the rights in 0a0a01 enables the user manager button.
    QVERIFY(!fixture.child("userManagerButton")->isEnabled());
    QCOMPARE(fixture.window->getSignalTreeWidget()->inputLimit(), (QStringList{"2", "3"}));
    // The programmable panel's new buttons carry the logged-in user.
    QCOMPARE(fixture.window->findChild<CDlgProgrammable *>()->currentUserId(), 7);
}

void tst_WidgetRights::onlineLoginTakesTheRightsOfTheProjectRowOfThatName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typedPassword");  // the one the device knows
    QTest::addColumn<QString>("projectPassword"); // "": no row of that name
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QList<int>>("inputs");
    QTest::addColumn<QStringList>("notices");

    // Each row gives who logs in online, the password the fake device accepts, the password the
    // project row should still hold afterwards, and the expected type, enabled controls, listed
    // inputs and message-box texts.
    QList<int> allInputs;
    for (int port = 1; port <= 16; ++port)
        allInputs << port;
    // The administrator's password is changed in the project only: user 1
    // is never sent to the device, which still knows the old one.
    QTest::newRow("administrator with a password changed in the project")
        << "ADMIN" << "qubex507" << "changed-in-project" << "Administrators" << allGuarded() << allInputs
        << QStringList();
    // The operator's project row stores Advanced User, rights 0a0a01 and input entries 1,0,1, yet
    // the expected type is User. Its rights give the same six controls as before, and inputs 1 and
    // 3.
    QTest::newRow("operator whose project row holds another password")
        << "oper" << "new-pw" << "old-pw" << "User"
        << QStringList{"btnSpliceCaption", "saveJointPlan", "btnPollJointPlan", "centerControlButton",
                       "screenWall4Button", "m_pLEdtOtherScreen"}
        << QList<int>{1, 3} << QStringList();
    // With no row of that name the user gets no controls, no listed inputs and an empty type, and
    // exactly one notice is shown.
    QTest::newRow("user the project does not know") << "ghost" << "boo" << "" << "" << QStringList() << QList<int>()
                                                    << QStringList{"User ghost has no rights in this project!"};
}

void tst_WidgetRights::onlineLoginTakesTheRightsOfTheProjectRowOfThatName()
{
    QFETCH(QString, name);
    QFETCH(QString, typedPassword);
    QFETCH(QString, projectPassword);
    QFETCH(QString, type);
    QFETCH(QStringList, enabled);
    QFETCH(QList<int>, inputs);
    QFETCH(QStringList, notices);

    // The fake device answers heartbeats, reports database version 3 and acknowledges the login
    // request with success, so the device accepts the typed password.
    FakeDevice device;
    QVERIFY(device.start(false));
    device.answerHeartbeats();
    device.addReply("<SQ_Ver>", "<^SQ_Ver/3>");
    device.addReply("<EntrySys/", "<Verify Succeed!>"); // the device checked the password
    QVERIFY(fixture.build({{QStringLiteral("Net/Port"), device.port()}}));
    MainWindowAccess::setWindow(fixture.window.get());
    storeCurrentDeviceDatabase();
    // All 16 inputs are listed before anyone logs in, so any shorter list afterwards comes from
    // the user's port rights.
    QCOMPARE(listedInputs().size(), 16);

    CDlgLogin login(nullptr); // stores the built-in administrator
    // The project rows of both the administrator and the operator hold passwords other than the
    // ones typed.
    runInProject(QStringLiteral("UPDATE CUser SET user_Password = ? WHERE user_Name = 'ADMIN'"),
                 {QStringLiteral("changed-in-project")});
    runInProject(QStringLiteral("INSERT INTO CUser (user_Name,user_Password,user_Type,user_Limit,user_TreeLimit,"
                                "user_OutputLimit) VALUES ('oper','old-pw','Advanced User','0a0a01','1,0,1','1')"),
                 {});
    login.show();
    // Unchecking offline login makes the dialog send the login request to the device.
    login.findChild<QCheckBox *>(QStringLiteral("Check_OfflineLogin"))->setChecked(false);
    login.findChild<QLineEdit *>(QStringLiteral("etUserName"))->setText(name);
    login.findChild<QLineEdit *>(QStringLiteral("etPassword"))->setText(typedPassword);

    ModalAnswer answer;
    // Armed with the number of notices expected; the wait below ends once the helper reports done.
    answer.arm(true, notices.size());
    login.on_btnLogin_clicked();
    QVERIFY(fixture.window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(answer.done(), 30000);

    QStringList shown;
    for (const ModalAnswer::Seen &box : answer.seen)
        shown << box.text;
    // The texts are compared as one joined string, so both their order and their count matter.
    QCOMPARE(shown.join(QLatin1String(" / ")), notices.join(QLatin1String(" / ")));
    // Nothing else waits to be shown.
    QCoreApplication::processEvents();
    // A modal dialog still open here would be an unexpected notice, and its description is printed
    // on failure.
    QVERIFY2(!QApplication::activeModalWidget(), qPrintable(QStringLiteral("still shown: ")
                                                            + ModalAnswer::describeActiveModal()));
    QCOMPARE(fixture.window->currentUserName(), name);
    QCOMPARE(fixture.window->currentUserType(), type);
    QCOMPARE(enabledGuarded(), enabled);
    QCOMPARE(listedInputs(), inputs);
    // The device's password travelled; the project's stayed as it was.
    QVERIFY(device.receivedCommands().contains("<EntrySys/" + name.toUtf8()));
    // For rows that have a project password, the stored value must be unchanged, so the typed
    // password was never written to the project.
    if (!projectPassword.isEmpty()) {
        CDataBaseProject project(currentProjectPath);
        QVERIFY(project.execBound(QStringLiteral("SELECT user_Password FROM CUser WHERE user_Name = ?"), {name}));
        QVERIFY(project.query->next());
        QCOMPARE(project.query->value(0).toString(), projectPassword);
        project.close();
    }
    // Cleared so that later tests do not reach this window through the accessor.
    MainWindowAccess::setWindow(nullptr);
}

QTEST_MAIN(tst_WidgetRights)
#include "tst_widgetrights.moc"
