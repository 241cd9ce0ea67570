// The launch controls of the tab pages: what each sends and checks before its
// dialog takes over, against the fake device, and the refusals of the plan
// buttons during a tour or on an empty wall.

#include "mainwindowfixture.h"

#include "carrangeview.h"
#include "cdlgadditemandedit.h"
#include "cdlgcentercontrolsetting.h"
#include "cdlgipsetting.h"
#include "cdlgpoll.h"
#include "singleplanloophelper.h"
#include "citemopenwindow.h"
#include "csceneopenwindow.h"
#include "ctreewidgetjointplan.h"
#include "settings.h"

#include <QLineEdit>
#include <QSettings>

namespace {

// Writes `mark` on the link when the watched widget shows: what the console
// sent before the showing lies before it on the wire.
class MarkOnShow : public QObject
{
public:
    MarkOnShow(QWidget *watched, const QByteArray &mark)
        : m_mark(mark)
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            CBaseHost::instance()->writeBytes(m_mark);
        return false;
    }

private:
    QByteArray m_mark;
};

} // namespace

class TestWidgetLaunch : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture f;

    // A slideshow tour of the poll dialog: it shows its one plan and waits.
    void startTour()
    {
        f.window->getDlgPoll()->tourRunner()->startOrStop({{QStringLiteral("预案1：A"), 5, 1, 1}}, true, 0, false);
    }

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void init() { QVERIFY(f.build()); }
    void cleanup() { f.tearDown(); }

    void centralControlAsksForItsPortWithALink()
    {
        QVERIFY(f.linkUp());
        auto *dialog = f.window->findChild<CDlgCenterControlSetting *>();
        f.child<QPushButton>("centerControlButton")->click();
        QVERIFY(f.device->waitForReceived("<^Cmd_Port>"));
        QCOMPARE(f.device->receivedCommands(), QByteArray("<^Cmd_Port>"));
        QVERIFY(dialog->isVisible());
    }

    void centralControlOpensWithoutALink()
    {
        // A link whose device is gone counts as no link: nothing is written.
        QVERIFY(f.linkUp());
        CBaseHost::instance()->connected = false;
        auto *dialog = f.window->findChild<CDlgCenterControlSetting *>();
        f.child<QPushButton>("centerControlButton")->click();
        QCOMPARE(f.takeSent(), QByteArray());
        QVERIFY(dialog->isVisible());
    }

    // Each command that changes the device's stored list counts once
    // towards the next database-version update.
    void centralControlAddCountsTwoDeviceChanges()
    {
        QVERIFY(f.linkUp());
        f.child<QPushButton>("centerControlButton")->click();
        QVERIFY(f.device->waitForReceived("<^Cmd_Port>"));
        auto *dialog = f.window->findChild<CDlgCenterControlSetting *>();
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *add = qobject_cast<CDlgAddItemAndEdit *>(QApplication::activeModalWidget());
            if (!add)
                return;
            answer.stop();
            add->findChild<QLineEdit *>("TextName")->setText("Lamp");
            add->findChild<QLineEdit *>("TextCmd")->setText("0A");
            add->findChild<QPushButton *>("BtnOK")->click();
        });
        answer.start(10);
        dialog->findChild<QPushButton *>("btn_add")->click();
        QVERIFY(f.device->waitForReceived("<#AddControl_Cmd/1/0A"));
        QCOMPARE(f.window->deviceDataChanges(), 2);
    }

    // The order is read off the wire, not off arrival times: a busy
    // machine may deliver the query long after the dialog came up.
    void ipSettingsQueryTheNetworkBeforeTheDialogOpens()
    {
        QVERIFY(f.linkUp());
        auto *dialog = f.window->findChild<CDlgIPSetting *>();
        MarkOnShow shown(dialog, "<#SHOWN>");
        f.child<QPushButton>("ipSettingButton")->click();
        QCOMPARE(f.takeSent(), QByteArray("<^NET><#SHOWN>"));
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isModal());
    }

    void ipSettingsNeedALink()
    {
        auto *dialog = f.window->findChild<CDlgIPSetting *>();
        ModalAnswer answer;
        answer.arm();
        f.window->findChild<QPushButton *>("ipSettingButton")->setEnabled(true);
        f.child<QPushButton>("ipSettingButton")->click();
        QCOMPARE(answer.seen.size(), 1);
        QCOMPARE(answer.seen.first().title, QStringLiteral("Information"));
        QCOMPARE(answer.seen.first().text,
                 QStringLiteral("No connection to the host devices, to IP Settings!Please connect host devices."));
        QVERIFY(!dialog->isVisible());
    }

    void planSavingIsRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("tour");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("splicing plan during a tour")
            << "saveJointPlan" << true << "Information"
            << "Splicing plan is under a state of round tour, can't do this!";
        QTest::newRow("splicing plan of an empty wall")
            << "saveJointPlan" << false << "Warning"
            << "Open window number 0 can't save the patchwork plan, please try again!";
        QTest::newRow("matrix plan during a tour")
            << "saveMatrixPlan" << true << "Information"
            << "Matrix plan is under a state of round tour, can't do this!";
    }
    void planSavingIsRefused()
    {
        QFETCH(QString, button);
        QFETCH(bool, tour);
        QFETCH(QString, title);
        QFETCH(QString, text);
        if (tour)
            startTour();
        ModalAnswer answer;
        answer.arm();
        auto *save = f.window->findChild<QPushButton *>(button);
        save->setEnabled(true);
        save->click();
        QCOMPARE(answer.seen.size(), 1);
        QCOMPARE(answer.seen.first().title, title);
        QCOMPARE(answer.seen.first().text, text);
    }

    void splicingPlanOfAWallWithWindowsIsNotRefused()
    {
        // With the device there: without it the save says so first.
        QVERIFY(f.linkUp());
        f.run->state.setCurrentWall(2);
        CItemOpenWindowMgr *manager = f.run->windows.createWindowMgr(2);
        auto *window = makeOpenWindow(1, 3, 1);
        manager->addWindow(window);
        ModalAnswer answer;
        answer.arm(true, 1, 60000);
        auto *save = f.child<QPushButton>("saveJointPlan");
        save->setEnabled(true);
        save->click();
        // No notice: the save asks for the new plan's name (cancelled here).
        QTRY_VERIFY_WITH_TIMEOUT(!answer.seen.isEmpty(), 60000);
        QCOMPARE(answer.seen.size(), 1);
        QCOMPARE(answer.seen.first().className, QStringLiteral("CDlgSaveJointPlan"));
        manager->removeWindow(window);
        delete window;
    }

    void planSettingWritesTheFlagWhateverTheResult_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void planSettingWritesTheFlagWhateverTheResult()
    {
        QFETCH(bool, flag);
        f.folder->setConfig({{"MatrixPlan/Mode", !flag}});
        f.run->state.planPreviewMode = flag;
        ModalAnswer answer;
        answer.arm();
        auto *button = f.child<QPushButton>("planSettingButton");
        button->setEnabled(true);
        button->click();
        QCOMPARE(answer.seen.size(), 1);
        QCOMPARE(answer.seen.first().className, QStringLiteral("CDlgMatrixPlanSet"));
        QCOMPARE(f.folder->config("MatrixPlan/Mode").toBool(), flag);
    }

    void tourDialogChangesKind()
    {
        CDlgPoll *poll = f.window->getDlgPoll();
        auto *matrix = f.child<QPushButton>("btnPollMatrixPlan");
        auto *joint = f.child<QPushButton>("btnPollJointPlan");
        matrix->setEnabled(true);
        joint->setEnabled(true);

        matrix->click();
        QCOMPARE(poll->planKind(), 1);
        QCOMPARE(poll->titleText(), QStringLiteral("Matrix Plans - Poll Setting"));
        QVERIFY(poll->isVisible());
        QVERIFY(poll->isModal());
        startTour();

        // The same kind again leaves the tour running.
        matrix->click();
        QVERIFY(poll->isTourRunning());

        joint->click();
        QCOMPARE(poll->planKind(), 0);
        QCOMPARE(poll->titleText(), QStringLiteral("Splicing Plans - Poll Setting"));
        QVERIFY(!poll->isTourRunning());
    }

    void cellOpenFollowsTheWallsMode()
    {
        auto *view = f.child<CArrangeView>("JointView");
        f.window->openWindowAtCell(2, 7, 1, 0);
        CItemOpenWindowMgr *manager = f.run->windows.findWindowMgr(2);
        QVERIFY(manager);
        QCOMPARE(manager->windows().size(), 1);
        const CItemOpenWindow *window = manager->windows().first();
        QCOMPARE(window->inputPort(), 7);
        QCOMPARE(window->windowId(), 1);
        QCOMPARE(window->layer(), 1);
        const CSceneOpenWindow *scene = view->openWindowScene(2);
        QCOMPARE(window->x(), qreal(scene->screenWidth()) / 4);
        QVERIFY(f.run->flags.openWindowsChanged);

        // The next window takes the next free ID and layer; direct-connect
        // walls and input 0 open nothing.
        f.window->openWindowAtCell(2, 8, 0, 0);
        QCOMPARE(manager->windows().last()->windowId(), 2);
        QCOMPARE(manager->windows().last()->layer(), 2);
        f.window->setWallMode(3, 2);
        f.window->openWindowAtCell(3, 7, 0, 0);
        f.window->openWindowAtCell(2, 0, 0, 0);
        f.window->openWindowAtCell(6, 7, 0, 0);
        QVERIFY(!f.run->windows.findWindowMgr(3) || f.run->windows.findWindowMgr(3)->windows().isEmpty());
        QCOMPARE(manager->windows().size(), 2);
    }
};

QTEST_MAIN(TestWidgetLaunch)
#include "tst_widgetlaunch.moc"
