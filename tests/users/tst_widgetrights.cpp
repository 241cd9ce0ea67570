// The logged-in user's rights on the main window: one table of rights texts
// and the guarded controls each leaves enabled, the grey look of what is
// disabled, and the rights test other subsystems ask.

#include "../mainwindow/mainwindowfixture.h"

#include "cdlgprogrammable.h"
#include "ctreewidgetsignal.h"
#include "loginevents.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

// Every control a user below level 3 may lose.
const char *const kGuarded[] = {
    "screenGroupButton", "btnSpliceCaption", "screenJointResolution", "saveJointPlan", "btnPollJointPlan",
    "planSettingButton", "previewSwitchButton", "saveMatrixPlan", "btnPollMatrixPlan", "centerControlButton",
    "userManagerButton", "screenWall1Button", "screenWall2Button", "screenWall3Button", "screenWall4Button",
    "screenWall5Button", "m_pLEdtLeftScreen", "m_pLEdtCenterScreen", "m_pLEdtRightScreen", "m_pLEdtOtherScreen",
    "m_pLEdtFifthScreen",
};

QStringList allGuarded()
{
    QStringList names;
    for (const char *name : kGuarded)
        names << QLatin1String(name);
    return names;
}

} // namespace

class tst_WidgetRights : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture fixture;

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
};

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
    fixture.window->applyUserRights(7, "abc", type, {limit}, {}, {});
    QCOMPARE(enabledGuarded(), enabled);
}

void tst_WidgetRights::administratorsKeepTheFormAsItIs()
{
    QStringList before = enabledGuarded();
    const QString style = fixture.child("screenGroupButton")->styleSheet();
    fixture.window->applyUserRights(1, "ADMIN", "Administrators", {""}, {}, {});
    QCOMPARE(enabledGuarded(), before);
    QCOMPARE(fixture.child("screenGroupButton")->styleSheet(), style);
    QCOMPARE(fixture.window->updateUserLevel(), 3);
}

void tst_WidgetRights::disabledControlsLookGrey()
{
    fixture.window->applyUserRights(7, "abc", "User", {"0a0a01"}, {}, {});
    const QString groupStyle = fixture.child("screenGroupButton")->styleSheet();
    QVERIFY(groupStyle.contains(QStringLiteral("border-image:url(:/images/icon/splice/splicing.png)")));
    QVERIFY(groupStyle.contains(QStringLiteral("#d5d5d5")));
    QVERIFY(groupStyle.contains(QStringLiteral("QPushButton:disabled")));
    QVERIFY(fixture.child("userManagerButton")->styleSheet().contains(
        QStringLiteral(":/images/icon/seting/User Management.png")));
    QVERIFY(fixture.child("screenWall1Button")->styleSheet().contains(QStringLiteral(":/images/icon/splice/wall.png")));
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
    QSignalSpy shown(fixture.window.get(), &Widget::si_setLblCurrentUser);
    LoginUser user;
    user.id = 7;
    user.name = "abc";
    user.type = "User";
    user.rights = QStringList{"0a0a01"};
    user.inputPorts = QString("0,1,1").split(',');
    user.outputPorts = QString("1,0,").split(',');
    emit LoginEvents::instance()->si_userLoggedIn(user);

    QCOMPARE(fixture.window->currentUserId(), 7);
    QCOMPARE(fixture.window->currentUserName(), QStringLiteral("abc"));
    QCOMPARE(fixture.window->currentUserType(), QStringLiteral("User"));
    QCOMPARE(fixture.window->currentInputLimits(), (QStringList{"2", "3"}));
    QCOMPARE(fixture.window->currentOutputLimits(), QStringList{"1"});
    QVERIFY(fixture.window->hasRight(9));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("abc"));
    QVERIFY(!fixture.child("userManagerButton")->isEnabled());
    QCOMPARE(fixture.window->getSignalTreeWidget()->inputLimit(), (QStringList{"2", "3"}));
    // The programmable panel's new buttons carry the logged-in user.
    QCOMPARE(fixture.window->findChild<CDlgProgrammable *>()->currentUserId(), 7);
}

QTEST_MAIN(tst_WidgetRights)
#include "tst_widgetrights.moc"
