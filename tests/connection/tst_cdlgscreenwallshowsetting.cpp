/*
 * Builds one FakeDevice and one connected CTcpClient for the whole run and makes that client
 * CBaseHost's link. init resets WallDisplayState before every test, so each starts with echo on,
 * layout 0, an empty array, no automatic split and split mode 0. Tests work the dialog through its
 * combo boxes, wall buttons and switch, or emit SigManager signals as the reply handling would.
 * They then read the bytes the console sent through sent(), which marks the end of those bytes
 * with an echo-state query. deviceReports sets the layout first, then the array, emitting the
 * matching signal after each.
 */
#include "cdlgscreenwallshowsetting.h"

#include "cbasehost.h"
#include "ctcpclient.h"
#include "fakedevice.h"
#include "sigmanager.h"
#include "switchcontrol.h"
#include "testappfolder.h"
#include "walldisplaystate.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTcpSocket>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The wall-show settings dialog against the fake device: what the operator's
// choices put on the wire, byte for byte, and that showing the dialog, a
// language change and the hub's reports put nothing there.
class tst_CDlgScreenWallShowSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void previewChoice_data();
    void previewChoice();
    void showingAndRetranslatingSendNothing_data();
    void showingAndRetranslatingSendNothing();
    void hubReportsSendNothing();
    void singleScreenChoice_data();
    void singleScreenChoice();
    void quarterScreenChoice_data();
    void quarterScreenChoice();
    void wallTypeChoice_data();
    void wallTypeChoice();
    void arrayUpdateInSingleLayoutWithTwoWalls();
    void echoSwitchAndUpdate();
    void dragFromTitle();
    void reportsBeforeTheFormIsBuilt_data();
    void reportsBeforeTheFormIsBuilt();

private:
    // Everything the console wrote since the last call, up to a fence command
    // sent now: the socket keeps the order, so once the fence has arrived
    // every earlier byte has too.
    QByteArray sent()
    {
        // The device has already seen this fence m_fences times, so waiting for m_fences + 1
        // copies means this one has arrived.
        CBaseHost::instance()->SendGetQueryEchoState();
        const QByteArray fence("<^EchoState>");
        if (!m_device->waitForReceived(fence, m_fences + 1))
            return QByteArray("<fence lost>");
        ++m_fences;
        QByteArray all = m_device->received();
        // Only the fence just sent is chopped; earlier fences lie before m_consumed. For example,
        // with 40 bytes consumed and "<#EchoOpen>" (11 bytes) then the 12-byte fence arriving, all
        // ends at 51 after the chop, mid(40) returns the 11 command bytes, and m_consumed becomes
        // 63.
        all.chop(fence.size());
        const QByteArray fresh = all.mid(m_consumed);
        m_consumed = m_device->received().size();
        return fresh;
    }

    // The wall-name source gives "Hall N", so button texts can be checked. show = false lets a
    // test change widgets before the dialog's show handling runs.
    std::unique_ptr<CDlgScreenWallShowSetting> makeDialog(bool show = true)
    {
        auto dialog = std::make_unique<CDlgScreenWallShowSetting>();
        dialog->setWallNameSource([](int wall) { return QStringLiteral("Hall %1").arg(wall); });
        if (show)
            dialog->show();
        return dialog;
    }
    static QComboBox *previewBox(CDlgScreenWallShowSetting &d) { return d.findChild<QComboBox *>("comboBox_PreviewType"); }
    static QComboBox *wallTypeBox(CDlgScreenWallShowSetting &d) { return d.findChild<QComboBox *>("comboBox_WallType"); }
    static QPushButton *wall(CDlgScreenWallShowSetting &d, int n)
    {
        return d.findChild<QPushButton *>(QStringLiteral("pushButton_wall%1").arg(n));
    }
    // Returns the checked wall numbers in ascending order, from 1 to 5.
    static QList<int> checkedWalls(CDlgScreenWallShowSetting &d)
    {
        QList<int> walls;
        for (int n = 1; n <= 5; ++n) {
            if (wall(d, n)->isChecked())
                walls.append(n);
        }
        return walls;
    }
    // The device reports a layout and its array, as the reply handling does.
    static void deviceReports(int type, const QList<int> &array)
    {
        // Sets the layout before the array, each followed by its signal, so the dialog sees the
        // new type before the array meant for it.
        WallDisplayState::instance()->setWallType(type);
        emit SigManager::instance()->VsVersionWallTypeMsg();
        WallDisplayState::instance()->setWallShowArray(array);
        emit SigManager::instance()->WallScreenShowArrayUpdate();
    }

    std::unique_ptr<TestAppFolder> m_app;
    std::unique_ptr<FakeDevice> m_device;
    std::unique_ptr<CTcpClient> m_client;
    // m_fences counts fences already received; m_consumed counts received bytes already returned
    // or skipped.
    int m_fences = 0;
    int m_consumed = 0;
};

void tst_CDlgScreenWallShowSetting::initTestCase()
{
    m_app = std::make_unique<TestAppFolder>();
    m_app->applyToProcess();
    m_device = std::make_unique<FakeDevice>();
    // The client connects only after the device listens. The 30000 ms wait covers the client
    // socket itself reaching the connected state after the device has counted the connection.
    QVERIFY(m_device->start(false));
    m_client = std::make_unique<CTcpClient>();
    m_client->ip = QStringLiteral("127.0.0.1");
    m_client->port = m_device->port();
    m_client->openLink();
    QVERIFY(m_device->waitForConnections(1));
    QVERIFY(CBaseHost::waitMs(30000, [this] { return m_client->socket->state() == QAbstractSocket::ConnectedState; }));
    // From here on, CBaseHost's commands, the fences included, go over this socket to the fake
    // device.
    CBaseHost::instance()->setLink(m_client.get());
}

void tst_CDlgScreenWallShowSetting::init()
{
    WallDisplayState *state = WallDisplayState::instance();
    state->setWallShowState(true);
    state->setWallType(0);
    state->setWallShowArray({});
    state->setAutoPreviewSplit(false);
    state->setPreviewSplitMode(0);
    // Draining here drops whatever earlier tests sent, so a test's first sent() holds only its own
    // bytes.
    sent();
}

void tst_CDlgScreenWallShowSetting::cleanupTestCase()
{
    // The link is cleared before the client is destroyed, so CBaseHost is not left pointing at a
    // deleted client.
    CBaseHost::instance()->setLink(nullptr);
    m_client.reset();
}

void tst_CDlgScreenWallShowSetting::previewChoice_data()
{
    // Index 0 is empty and sends nothing; index 1 is Auto; from 2 on, the split number is index -
    // 2, so index 6 sends <#ViewSplit4>. Index 5 has no row because the hidden dialog already
    // starts there, and choosing it would not change the box.
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("autoAfter");
    QTest::newRow("empty entry") << 0 << QByteArray() << false;
    QTest::newRow("Auto") << 1 << QByteArray("<#ViewAuto>") << true;
    QTest::newRow("QuarterScreen") << 2 << QByteArray("<#ViewSplit0>") << false;
    QTest::newRow("SixScreen") << 3 << QByteArray("<#ViewSplit1>") << false;
    QTest::newRow("SixteenScreen") << 4 << QByteArray("<#ViewSplit2>") << false;
    QTest::newRow("ThirtySixScreen") << 6 << QByteArray("<#ViewSplit4>") << false;
}

void tst_CDlgScreenWallShowSetting::previewChoice()
{
    QFETCH(int, index);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, autoAfter);

    auto dialog = makeDialog(false);
    QCOMPARE(previewBox(*dialog)->currentIndex(), 5);   // set before any handler: unsent
    previewBox(*dialog)->setCurrentIndex(index);
    QCOMPARE(sent(), bytes);
    // The automatic split flag is set only by the Auto choice.
    QCOMPARE(WallDisplayState::instance()->autoPreviewSplit(), autoAfter);

    // The choice is what the next show displays, and the show sends nothing.
    dialog->hide();
    dialog->show();
    // Only real choices, index 1 and up, are expected back after the show.
    if (index >= 1)
        QCOMPARE(previewBox(*dialog)->currentIndex(), index);
    QCOMPARE(sent(), QByteArray());
}

void tst_CDlgScreenWallShowSetting::showingAndRetranslatingSendNothing_data()
{
    QTest::addColumn<int>("wallType");
    QTest::addColumn<bool>("autoSplit");
    QTest::addColumn<int>("splitMode");
    QTest::addColumn<QList<int>>("array");
    QTest::addColumn<int>("previewIndex");
    QTest::addColumn<QList<int>>("checked");
    // A device that never reported its split still shows mode 0: a refresh
    // must not tell the device to use it.
    QTest::newRow("nothing reported yet") << 0 << false << 0 << QList<int>() << 2 << QList<int>();
    // The preview box shows split mode + 2, so mode 3 shows at index 5 and mode 4 at index 6. With
    // auto split set, it shows 1 whatever the mode.
    QTest::newRow("single, wall 3") << 0 << false << 3 << QList<int>{3} << 5 << QList<int>{3};
    QTest::newRow("quarter, auto split") << 1 << true << 2 << QList<int>{1, 2, 4, 5} << 1 << QList<int>{1, 2, 4, 5};
    // An unknown wall type shows as the single layout, index 0, in the layout box.
    QTest::newRow("unknown wall type") << 7 << false << 4 << QList<int>{2} << 6 << QList<int>{2};
}

void tst_CDlgScreenWallShowSetting::showingAndRetranslatingSendNothing()
{
    QFETCH(int, wallType);
    QFETCH(bool, autoSplit);
    QFETCH(int, splitMode);
    QFETCH(QList<int>, array);
    QFETCH(int, previewIndex);
    QFETCH(QList<int>, checked);

    WallDisplayState *state = WallDisplayState::instance();
    state->setWallType(wallType);
    state->setAutoPreviewSplit(autoSplit);
    state->setPreviewSplitMode(splitMode);
    state->setWallShowArray(array);

    auto dialog = makeDialog();
    QCOMPARE(previewBox(*dialog)->currentIndex(), previewIndex);
    QCOMPARE(wallTypeBox(*dialog)->currentIndex(), wallType == 1 ? 1 : 0);
    QCOMPARE(checkedWalls(*dialog), checked);
    QCOMPARE(wall(*dialog, 4)->text(), QStringLiteral("Hall 4"));

    // Hiding and showing again reloads the form from WallDisplayState.
    dialog->hide();
    dialog->show();

    // A language change refills both boxes and reloads everything.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dialog.get(), &change);
    // After the refill the boxes hold seven preview entries and two layouts, and the earlier
    // selection is restored.
    QCOMPARE(previewBox(*dialog)->count(), 7);
    QCOMPARE(wallTypeBox(*dialog)->count(), 2);
    QCOMPARE(previewBox(*dialog)->currentIndex(), previewIndex);
    QCOMPARE(checkedWalls(*dialog), checked);
    QCOMPARE(wall(*dialog, 1)->text(), QStringLiteral("Hall 1"));

    // Nothing in the show, reshow or language change sent any bytes.
    QCOMPARE(sent(), QByteArray());
}

void tst_CDlgScreenWallShowSetting::hubReportsSendNothing()
{
    auto dialog = makeDialog();
    WallDisplayState *state = WallDisplayState::instance();

    // Automatic split reported while the box shows a fixed split.
    QCOMPARE(previewBox(*dialog)->currentIndex(), 2);
    emit SigManager::instance()->AutoPreviewSplit();
    QCOMPARE(previewBox(*dialog)->currentIndex(), 1);
    // The signal alone moves the box to Auto and sets the state's flag.
    QVERIFY(state->autoPreviewSplit());

    // A new wall type: the box follows and takes the layout's rule.
    deviceReports(1, {1, 2, 3, 4});
    QCOMPARE(wallTypeBox(*dialog)->currentIndex(), 1);
    // The quarter layout checks all four reported walls at once.
    QCOMPARE(checkedWalls(*dialog), (QList<int>{1, 2, 3, 4}));
    deviceReports(0, {5});
    QCOMPARE(wallTypeBox(*dialog)->currentIndex(), 0);
    QCOMPARE(checkedWalls(*dialog), QList<int>{5});

    // Echo switched off by the device: the switch and the wall buttons follow.
    state->setWallShowState(false);
    emit SigManager::instance()->UpdateWallShowState();
    QVERIFY(!dialog->findChild<SwitchControl *>("toolButton_Show")->isToggled());
    // With echo off, the whole wall button panel is disabled.
    QVERIFY(!dialog->findChild<QWidget *>("wid_btn_wall")->isEnabled());

    QCOMPARE(sent(), QByteArray());
}

void tst_CDlgScreenWallShowSetting::singleScreenChoice_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QByteArray>("bytes");
    // A single-layout array is the chosen wall followed by three zeros. Clicking the wall already
    // shown sends nothing; with nothing stored, any click sends.
    QTest::newRow("another wall") << QList<int>{2} << 3 << QByteArray("<#EchoArray3,0,0,0>");
    QTest::newRow("the shown wall") << QList<int>{2} << 2 << QByteArray();
    QTest::newRow("nothing stored") << QList<int>() << 5 << QByteArray("<#EchoArray5,0,0,0>");
}

void tst_CDlgScreenWallShowSetting::singleScreenChoice()
{
    QFETCH(QList<int>, stored);
    QFETCH(int, choice);
    QFETCH(QByteArray, bytes);

    auto dialog = makeDialog();
    deviceReports(0, stored);
    // The report itself puts nothing on the wire.
    QCOMPARE(sent(), QByteArray());

    // One wall at a time: the click moves the choice, and the release of the
    // old wall sends nothing of its own.
    QTest::mouseClick(wall(*dialog, choice), Qt::LeftButton);
    QCOMPARE(checkedWalls(*dialog), QList<int>{choice});
    QCOMPARE(sent(), bytes);
}

void tst_CDlgScreenWallShowSetting::quarterScreenChoice_data()
{
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("checkedAfter");
    // reported is what the buttons show; stored is the array the state holds afterwards. Here
    // checking wall 5 makes four walls, {1,2,3,5}, which differ from stored, so they are sent.
    QTest::newRow("fourth wall completes a new set")
        << QList<int>{1, 2, 3} << QList<int>{1, 2, 3, 4} << QList<int>{5}
        << QByteArray("<#EchoArray1,2,3,5>") << QList<int>{1, 2, 3, 5};
    // Checking 4 would make a fifth, so it is unchecked again and sends nothing beyond the first
    // array.
    QTest::newRow("a fifth check is undone")
        << QList<int>{1, 2, 3} << QList<int>{1, 2, 3, 4} << QList<int>{5, 4}
        << QByteArray("<#EchoArray1,2,3,5>") << QList<int>{1, 2, 3, 5};
    // Four walls are already checked, so checking 5 is undone and nothing is sent.
    QTest::newRow("fifth check with four shown")
        << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4} << QList<int>{5}
        << QByteArray() << QList<int>{1, 2, 3, 4};
    // The four walls match stored as a set, so the order does not count and nothing is sent.
    QTest::newRow("same walls in another order")
        << QList<int>{1, 2, 3} << QList<int>{4, 3, 2, 1} << QList<int>{4}
        << QByteArray() << QList<int>{1, 2, 3, 4};
    // Clicking 3 unchecks it and clicking 5 checks it, which leaves three walls, so nothing is
    // sent.
    QTest::newRow("fewer than four")
        << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << QList<int>{3, 5}
        << QByteArray() << QList<int>{1, 2, 5};
}

void tst_CDlgScreenWallShowSetting::quarterScreenChoice()
{
    QFETCH(QList<int>, reported);
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, clicks);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, checkedAfter);

    // Type 1 is set before the dialog is built, so it is built in the quarter layout.
    WallDisplayState::instance()->setWallType(1);
    auto dialog = makeDialog();
    deviceReports(1, reported);
    // stored is set without a signal, so the buttons keep showing reported while the dialog
    // compares new choices against stored.
    WallDisplayState::instance()->setWallShowArray(stored);
    QCOMPARE(sent(), QByteArray());

    for (int n : clicks)
        QTest::mouseClick(wall(*dialog, n), Qt::LeftButton);
    QCOMPARE(checkedWalls(*dialog), checkedAfter);
    QCOMPARE(sent(), bytes);
}

void tst_CDlgScreenWallShowSetting::wallTypeChoice_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exclusiveAfter");
    // A layout change sends the split, then the array the dialog kept for that layout, then an
    // array query. Afterwards every wall button is unchecked.
    QTest::newRow("quarter to single")
        << 1 << 0 << QByteArray("<#EchoSplit0><#EchoArray3,0,0,0><^EchoArray>") << true;
    QTest::newRow("single to quarter")
        << 0 << 1 << QByteArray("<#EchoSplit1><#EchoArray1,2,4,5><^EchoArray>") << false;
}

void tst_CDlgScreenWallShowSetting::wallTypeChoice()
{
    QFETCH(int, deviceType);
    QFETCH(int, choice);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exclusiveAfter);

    auto dialog = makeDialog();
    // The device showed both layouts once, the current one last; the dialog
    // keeps each one's array.
    if (deviceType == 1) {
        deviceReports(0, {3});
        deviceReports(1, {1, 2, 4, 5});
    } else {
        deviceReports(1, {1, 2, 4, 5});
        deviceReports(0, {3});
    }
    QCOMPARE(sent(), QByteArray());

    wallTypeBox(*dialog)->setCurrentIndex(choice);
    QCOMPARE(sent(), bytes);
    QCOMPARE(checkedWalls(*dialog), QList<int>());

    // In the single layout a second wall replaces the first.
    QTest::mouseClick(wall(*dialog, 1), Qt::LeftButton);
    QTest::mouseClick(wall(*dialog, 2), Qt::LeftButton);
    // Only in the single layout (choice 0) does the second click replace the first; in the quarter
    // layout both stay checked.
    QCOMPARE(checkedWalls(*dialog), exclusiveAfter ? QList<int>{2} : (QList<int>{1, 2}));
    // The clicks' own array bytes are read and dropped, so the next check starts clean.
    sent();

    // Going back to the layout the device still shows sends nothing.
    wallTypeBox(*dialog)->setCurrentIndex(deviceType);
    QCOMPARE(sent(), QByteArray());
}

// Reports wall 4 in the single layout, then an array of two walls while that layout holds.
void tst_CDlgScreenWallShowSetting::arrayUpdateInSingleLayoutWithTwoWalls()
{
    auto dialog = makeDialog();
    deviceReports(0, {4});
    QCOMPARE(checkedWalls(*dialog), QList<int>{4});

    // The test expects this exact debug line when the two-wall array arrives.
    QTest::ignoreMessage(QtDebugMsg, "WallScreenCheck notValid count: 2");
    WallDisplayState::instance()->setWallShowArray({2, 5});
    emit SigManager::instance()->WallScreenShowArrayUpdate();
    // The two-wall array is not shown; every button ends unchecked and nothing is sent.
    QCOMPARE(checkedWalls(*dialog), QList<int>());
    QCOMPARE(sent(), QByteArray());
}

void tst_CDlgScreenWallShowSetting::echoSwitchAndUpdate()
{
    // Echo is off before the dialog is built, so the switch starts off and the wall panel
    // disabled.
    WallDisplayState::instance()->setWallShowState(false);
    auto dialog = makeDialog();
    auto *echo = dialog->findChild<SwitchControl *>("toolButton_Show");
    auto *walls = dialog->findChild<QWidget *>("wid_btn_wall");
    QVERIFY(!echo->isToggled());
    QVERIFY(!walls->isEnabled());

    // Each click flips the switch, enables or disables the panel to match, and sends the open or
    // close command.
    QTest::mouseClick(echo, Qt::LeftButton);
    QVERIFY(walls->isEnabled());
    QCOMPARE(sent(), QByteArray("<#EchoOpen>"));
    QTest::mouseClick(echo, Qt::LeftButton);
    QVERIFY(!walls->isEnabled());
    QCOMPARE(sent(), QByteArray("<#EchoClose>"));

    QTest::mouseClick(dialog->findChild<QPushButton *>("pushButton_StateUpdate"), Qt::LeftButton);
    QCOMPARE(sent(), QByteArray("<#EchoUpdate>"));

    // The close button only hides; the dialog keeps following the hub.
    QTest::mouseClick(dialog->findChild<QToolButton *>("toolButton_close"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // The hidden dialog still follows the layout report and sends nothing.
    deviceReports(1, {1, 2, 3, 4});
    QCOMPARE(wallTypeBox(*dialog)->currentIndex(), 1);
    QCOMPARE(sent(), QByteArray());
}

void tst_CDlgScreenWallShowSetting::dragFromTitle()
{
    auto dialog = makeDialog();
    dialog->move(100, 100);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Builds each event with explicit local and screen positions. Presses carry the left button;
    // moves report no changing button but the left one held.
    auto send = [&](QWidget *target, QEvent::Type type, const QPointF &screen) {
        const QPointF local(target->mapFromGlobal(screen.toPoint()));
        QMouseEvent event(type, local, local, screen, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    };
    auto *title = dialog->findChild<QLabel *>("label");
    auto *background = dialog->findChild<QWidget *>("widget");

    // A press on the background, outside the title, does not start a drag.
    const QPoint start = dialog->pos();
    // Point (15, 120) on the background lies outside the title label, and a press there must not
    // start a drag.
    const QPointF between(background->mapToGlobal(QPoint(15, 120)));
    send(background, QEvent::MouseButtonPress, between);
    send(background, QEvent::MouseMove, between + QPointF(30, 30));
    QCOMPARE(dialog->pos(), start);

    const QPointF onTitle(title->mapToGlobal(QPoint(10, 10)));
    send(title, QEvent::MouseButtonPress, onTitle);
    send(title, QEvent::MouseMove, onTitle + QPointF(25, -12));
    // A press on the title followed by a move shifts the dialog by the same (25, -12).
    QCOMPARE(dialog->pos(), start + QPoint(25, -12));
}

void tst_CDlgScreenWallShowSetting::reportsBeforeTheFormIsBuilt_data()
{
    QTest::addColumn<int>("timing");
    // Now builds the widgets in the constructor; OnFirstUse builds them on the first show.
    QTest::newRow("now") << int(FormTiming::Now);
    QTest::newRow("on first use") << int(FormTiming::OnFirstUse);
}

void tst_CDlgScreenWallShowSetting::reportsBeforeTheFormIsBuilt()
{
    // The main window builds the dialog hidden; the hub's reports after a
    // connect reach it before the operator opens it. Opened, it must show
    // what it would have with its widgets built at once, and the arrays the
    // device reported per layout must still be replayed on a layout change.
    QFETCH(int, timing);
    const FormTiming formTiming = FormTiming(timing);
    CDlgScreenWallShowSetting dialog(nullptr, formTiming);
    dialog.setWallNameSource([](int wall) { return QStringLiteral("Hall %1").arg(wall); });

    emit SigManager::instance()->AutoPreviewSplit();
    deviceReports(1, {1, 2, 4, 5});
    // The test expects this debug line while the reports arrive.
    QTest::ignoreMessage(QtDebugMsg, "WallScreenCheck notValid count: 1");
    deviceReports(0, {3});
    WallDisplayState::instance()->setWallShowState(false);
    emit SigManager::instance()->UpdateWallShowState();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    // Under OnFirstUse the dialog still has no child widgets after all the reports and the
    // language change.
    QCOMPARE(dialog.findChildren<QWidget *>().isEmpty(), formTiming == FormTiming::OnFirstUse);
    QVERIFY(WallDisplayState::instance()->autoPreviewSplit());
    QCOMPARE(sent(), QByteArray());

    dialog.show();
    // The first show must present Auto, the single layout with wall 3, the wall names and echo
    // off, the same under both timings, and send nothing.
    QCOMPARE(previewBox(dialog)->currentIndex(), 1);
    QCOMPARE(previewBox(dialog)->count(), 7);
    QCOMPARE(wallTypeBox(dialog)->currentIndex(), 0);
    QCOMPARE(wallTypeBox(dialog)->count(), 2);
    QCOMPARE(checkedWalls(dialog), QList<int>{3});
    QCOMPARE(wall(dialog, 5)->text(), QStringLiteral("Hall 5"));
    QVERIFY(!dialog.findChild<SwitchControl *>("toolButton_Show")->isToggled());
    QVERIFY(!dialog.findChild<QWidget *>("wid_btn_wall")->isEnabled());
    QCOMPARE(sent(), QByteArray());

    // The quarter layout's array reported while the form was not built.
    wallTypeBox(dialog)->setCurrentIndex(1);
    // The quarter array reported before the form existed is replayed, followed by the array query.
    QCOMPARE(sent(), QByteArray("<#EchoSplit1><#EchoArray1,2,4,5><^EchoArray>"));
}

QTEST_MAIN(tst_CDlgScreenWallShowSetting)
#include "tst_cdlgscreenwallshowsetting.moc"
