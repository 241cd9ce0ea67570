// The main window's side of the live preview: the panel button and pager,
// the preSwitch apply button, the two frame sinks and the repaint timer,
// whose back-off waits must never nest.

#include "mainwindowfixture.h"

#include "eventturns.h"

#include "cdatabaseproject.h"
#include "cdatahelpdocumentnavigation.h"
#include "cdatamatrixoutput.h"
#include "citemmatrix.h"
#include "citemopenwindow.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "cdlgipsetting.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"
#include "mainwindowaccess.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QMovie>
#include <QSqlQuery>

// Each test gets a freshly built window: init builds the fixture and cleanup removes the windows,
// resets the preview flags and tears the fixture down, so no state carries from one test to the
// next.
class TestWidgetPreview : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture f;

    CDataHelpDocumentNavigation *helpNavigator() const { return f.window->helpNavigation(); }

    // Output cells for ports 1..count, as a port scan builds them.
    QList<CDataMatrixOutput *> buildOutputs(int count)
    {
        // Clearing the port list first means the list holds only this call's ports. Each port is
        // inserted into the usable-port manager and listed. Emitting si_updateMainView then has
        // the window build the matrix cells. The returned records are read back from the output
        // manager's cells, in its item order, not taken from the scanned objects.
        f.run->usable.m_listOutputPorts.clear();
        for (int port = 1; port <= count; ++port) {
            auto *scanned = new CDataMatrixOutput;
            scanned->m_nPortOut = port;
            f.run->usable.insertOutput(port, scanned);
            f.run->usable.m_listOutputPorts.append(port);
        }
        emit f.window->si_updateMainView();
        QList<CDataMatrixOutput *> records;
        for (CItemMatrix *item : f.run->outputs.itemList())
            records.append(f.run->outputs.dataOfItem(item));
        return records;
    }

    // Windows on wall 1 (input 3 each), the first `enabled` with live preview.
    QList<CItemOpenWindow *> buildWindows(int count, int enabled)
    {
        CItemOpenWindowMgr *manager = f.run->windows.createWindowMgr(1);
        QList<CItemOpenWindow *> windows;
        for (int i = 0; i < count; ++i) {
            auto *window = makeOpenWindow(i + 1, 3, i + 1);
            window->setPreviewEnabled(i < enabled);
            manager->addWindow(window);
            windows.append(window);
        }
        // Replaces the tracked list, so a test must call this before appending extra windows of
        // its own, as wallWindowsTakeTheFrameOfTheirInput does.
        m_windows = windows;
        return windows;
    }

    // Everything the repaint tick needs to walk the current wall's windows.
    void previewRunning(bool framesSeen = true)
    {
        // Sets the host flags the repaint tick checks. With framesSeen false, the live flag is not
        // set here, which is how the gating test's "no frame yet" row leaves it missing.
        CBaseHost *host = CBaseHost::instance();
        host->previewCardPresent = true;
        host->connected = true;
        host->deviceAlive = true;
        if (framesSeen)
            MainWindowAccess::setPreviewLive(true);
        f.run->state.setCurrentWall(1);
        f.window->showWallView();
    }

    QList<CItemOpenWindow *> m_windows;

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void init() { QVERIFY(f.build()); }
    void cleanup()
    {
        // f.run may be null when init's build failed, hence the guard. Windows are taken out of
        // the manager before qDeleteAll, so the manager keeps no pointers to deleted windows.
        if (CItemOpenWindowMgr *manager = f.run ? f.run->windows.findWindowMgr(1) : nullptr) {
            for (CItemOpenWindow *window : m_windows)
                manager->removeWindow(window);
        }
        qDeleteAll(m_windows);
        m_windows.clear();
        // The host flag and the live flag are set by previewRunning and the tests through static
        // access, so they are reset here before teardown.
        CBaseHost *host = CBaseHost::instance();
        host->previewCardPresent = false;
        MainWindowAccess::setPreviewLive(false);
        f.tearDown();
    }

    // The pager shows the neighbouring pages' numbers; past the last page
    // the next button is blank.
    void pagerTexts_data()
    {
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("next");
        // For 8 inputs, page 0 gives "1" on both buttons and page 1 gives "2". Page -1 blanks the
        // last button, and page 2, past the last page, blanks the next button. With no inputs,
        // page 0 already counts as past the last page.
        QTest::newRow("before the first page") << 8 << -1 << " " << "0";
        QTest::newRow("first page") << 8 << 0 << "1" << "1";
        QTest::newRow("last page") << 8 << 1 << "2" << "2";
        QTest::newRow("past the last page") << 8 << 2 << "3" << " ";
        QTest::newRow("no inputs") << 0 << 0 << "1" << " ";
    }
    void pagerTexts()
    {
        QFETCH(int, inputs);
        QFETCH(int, page);
        QFETCH(QString, last);
        QFETCH(QString, next);
        QVector<int> ports;
        for (int port = 1; port <= inputs; ++port)
            ports.append(port);
        // The input count set here is what the next button's text is judged against.
        f.window->getVideoPreviewWidget()->sl_initItemCount(ports);
        f.window->setLastPageText(page);
        f.window->setNextPageText(page);
        QCOMPARE(f.child<QPushButton>("lastButton")->text(), last);
        QCOMPARE(f.child<QPushButton>("nextButton")->text(), next);
        // Enabling is set apart from the text, so each button's enabled state must follow its own
        // setter.
        f.window->setLastPageEnabled(false);
        f.window->setNextPageEnabled(true);
        QVERIFY(!f.child("lastButton")->isEnabled());
        QVERIFY(f.child("nextButton")->isEnabled());
    }

    // Eleven inputs, preview outputs 33 to 36: each accepted turn routes its
    // page's inputs to the outputs; a click within a second of the last
    // accepted turn is ignored entirely.
    void pageTurnsRouteThePageAndSetThePager()
    {
        // The link is needed so the routing commands reach the device, where takeSent reads them.
        QVERIFY(f.linkUp());
        CVideoPreviewWidget *panel = f.window->getVideoPreviewWidget();
        // Four preview outputs make pages of four inputs. With 11 inputs, the pages are 1–4, 5–8
        // and 9–11.
        for (int port : {33, 34, 35, 36})
            panel->assignPreviewOutput(port);
        QVector<int> inputs;
        for (int port = 1; port <= 11; ++port)
            inputs.append(port);
        panel->sl_initItemCount(inputs);
        auto *next = f.child<QPushButton>("nextButton");
        auto *last = f.child<QPushButton>("lastButton");

        // The second click comes before the event loop could end the lock,
        // however slow the machine.
        QElapsedTimer clock;
        clock.start();
        // The first click turns to inputs 5–8, sent as 5V33 to 8V36. The immediate second click
        // falls inside the lock and sends nothing, so only one set of commands is expected.
        next->click();
        next->click();
        QCOMPARE(f.takeSent(), QByteArray("5V33.6V34.7V35.8V36."));
        // The lock ends when its timer fires: wait for that, not for a time.
        QTimer *lock = nullptr;
        // The lock is found as the panel's active direct-child timer with the lock interval.
        // Waiting for its timeout signal ties the test to the lock's end, not to a sleep.
        for (QTimer *timer : panel->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (timer->isActive() && timer->interval() == CVideoPreviewWidget::kPageTurnLockMs)
                lock = timer;
        }
        QVERIFY(lock);
        QSignalSpy lockEnds(lock, &QTimer::timeout);
        // The 60 s timeout is only a ceiling for slow machines; the wait ends at the first
        // timeout.
        QTRY_VERIFY_WITH_TIMEOUT(lockEnds.count() > 0, 60000);
        // A precise timer: its second, give or take the clocks' rounding.
        QVERIFY2(clock.elapsed() >= CVideoPreviewWidget::kPageTurnLockMs - 10,
                 qPrintable(QString::number(clock.elapsed())));
        // After the lock, this click turns to the last page. It holds only three inputs, so output
        // 36 gets no command.
        next->click();
        QCOMPARE(f.takeSent(), QByteArray("9V33.10V34.11V35."));
        QList<int> shown;
        for (const CVideoPreviewItem *cell : panel->items)
            shown << cell->inputPort;
        QCOMPARE(shown, (QList<int>{9, 10, 11, 8})); // cell 3 keeps input 8
        // On the last page the next button is blank and disabled, while the last button stays
        // usable.
        QCOMPARE(last->text(), QStringLiteral("2"));
        QVERIFY(last->isEnabled());
        QCOMPARE(next->text(), QStringLiteral(" "));
        QVERIFY(!next->isEnabled());
    }

    void singlePageLeavesBothPagerButtonsBlankAndDisabled()
    {
        CVideoPreviewWidget *panel = f.window->getVideoPreviewWidget();
        QVector<int> inputs{1, 2, 3};
        // Three inputs make a single page, so sl_nextPage has nowhere to go and both buttons end
        // blank and disabled.
        panel->sl_initItemCount(inputs);
        panel->sl_nextPage();
        for (const char *name : {"lastButton", "nextButton"}) {
            QCOMPARE(f.child<QPushButton>(name)->text(), QStringLiteral(" "));
            QVERIFY(!f.child(name)->isEnabled());
        }
    }

    // The network settings dialog reaches the panel through the window.
    void previewPortChangeRestartsTheLoadingMovies()
    {
        CVideoPreviewWidget *panel = f.window->getVideoPreviewWidget();
        QImage frame(8, 8, QImage::Format_RGB888);
        frame.fill(Qt::red);
        for (CVideoPreviewItem *cell : panel->items) {
            // Showing a frame drops a cell's loading movie, so no cell has one before the signal.
            cell->showFrame(frame);
            QVERIFY(!cell->loadMovie());
        }
        // findChild searches recursively, so the dialog only needs to be somewhere below the
        // window.
        auto *network = f.window->findChild<CDlgIPSetting *>();
        QVERIFY(network);
        emit network->si_restartPreviewMovies();
        // Held by every cell; they run once the panel is in sight.
        for (CVideoPreviewItem *cell : panel->items)
            QVERIFY(cell->loadMovie() && cell->loadMovie()->state() == QMovie::NotRunning);
        // The movies stay NotRunning until the panel is shown and the window is exposed.
        f.window->showPreviewPanel(true);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        for (CVideoPreviewItem *cell : panel->items)
            QVERIFY(cell->loadMovie() && cell->loadMovie()->state() == QMovie::Running);
    }

    void panelButtonTogglesAndStoresTheState()
    {
        // The callback runs inside build and commits a CVideoPreview row with vp_IsShow '0' before
        // the window reads it, so the panel starts hidden.
        QVERIFY(f.build({}, [] {
            CDataBaseProject project(currentProjectPath);
            QVERIFY(project.execBound("INSERT INTO CVideoPreview (vp_TotalPageCount, vp_CurID, vp_IsShow) "
                                      "VALUES (1, 0, '0')"));
            project.database.commit();
            project.close();
        }));
        // Opens the project file anew on each call to read what the window has stored. It returns
        // an empty string when there is no row.
        auto isShownInProject = [] {
            CDataBaseProject project(currentProjectPath);
            project.execBound("SELECT vp_IsShow FROM CVideoPreview");
            const QString value = project.query->next() ? project.query->value(0).toString() : QString();
            project.close();
            return value;
        };
        auto *panel = f.child<QGroupBox>("gb_4_ov");
        QVERIFY(panel->isHidden());
        // Each click flips the panel's visibility and stores vp_IsShow as "1" or "0".
        f.child<QPushButton>("showHideVideoBtn")->click();
        QVERIFY(!panel->isHidden());
        QCOMPARE(isShownInProject(), QStringLiteral("1"));
        f.child<QPushButton>("showHideVideoBtn")->click();
        QVERIFY(panel->isHidden());
        QCOMPARE(isShownInProject(), QStringLiteral("0"));
    }

    void preSwitchButton_data()
    {
        QTest::addColumn<bool>("preSwitch");
        QTest::addColumn<int>("sendMode");
        QTest::addColumn<QString>("notice");
        // An empty notice marks the row where the switch must go ahead. The other rows expect one
        // Information box and nothing sent: one with the preview mode off, one with send mode 8
        // under the audio row.
        QTest::newRow("mode off") << false << 1 << "Please check the preview mode on!";
        QTest::newRow("audio") << true << 8 << "Not allow to use Pre-switch in Audio Signal Operation!";
        QTest::newRow("video") << true << 1 << "";
    }
    void preSwitchButton()
    {
        QFETCH(bool, preSwitch);
        QFETCH(int, sendMode);
        QFETCH(QString, notice);
        QVERIFY(f.linkUp());
        const QList<CDataMatrixOutput *> outputs = buildOutputs(2);
        // Input 5 is staged on the first output, port 1, which is what the expected command "5V1."
        // carries.
        outputs.at(0)->m_nPlanPortIn = 5;
        f.run->state.planPreviewMode = preSwitch;
        CBaseHost::instance()->sendMode = sendMode;

        ModalAnswer answer;
        answer.arm(true, 1, notice.isEmpty() ? 300 : 5000);
        auto *button = f.child<QPushButton>("previewSwitchButton");
        // Enabled by hand so the click reaches the handler whatever state the window left the
        // button in.
        button->setEnabled(true);
        button->click();
        if (notice.isEmpty()) {
            // The staged input goes to the device; the records change only
            // when the device reports the switch.
            QVERIFY(f.device->waitForReceived("5V1."));
            QVERIFY(answer.seen.isEmpty());
            QCOMPARE(outputs.at(0)->m_nPortIn, 0);
            QCOMPARE(outputs.at(1)->m_nPortIn, 0);
        } else {
            QCOMPARE(answer.seen.size(), 1);
            QCOMPARE(answer.seen.first().title, QStringLiteral("Information"));
            QCOMPARE(answer.seen.first().text, notice);
            QCOMPARE(outputs.at(0)->m_nPortIn, 0);
            QCOMPARE(f.takeSent(), QByteArray());
        }
    }

    void matrixCellsTakeTheFrameOfTheirInputs()
    {
        // Input 3 is live on the first output and planned on the second, while the third uses
        // input 4 for both, so one frame of input 3 must land in a different image of each of the
        // first two cells.
        const QList<CDataMatrixOutput *> outputs = buildOutputs(3);
        outputs.at(0)->m_nPortIn = 3;
        outputs.at(1)->m_nPlanPortIn = 3;
        outputs.at(2)->m_nPortIn = 4;
        outputs.at(2)->m_nPlanPortIn = 4;
        QImage frame(16, 9, QImage::Format_RGB32);
        frame.fill(Qt::red);
        const QImage placeholder(QStringLiteral(":/images/waitingToLoad.png"));
        QVERIFY(!placeholder.isNull());

        QVERIFY(f.window->updateMatrixPreviewImage(frame, 3));
        QCOMPARE(outputs.at(0)->currentImage(), frame);
        QCOMPARE(outputs.at(0)->previewImage(), placeholder);
        QCOMPARE(outputs.at(1)->currentImage(), placeholder);
        QCOMPARE(outputs.at(1)->previewImage(), frame);
        // Another input's cell keeps what it had (a record starts with the placeholder).
        QCOMPARE(outputs.at(2)->currentImage(), placeholder);
        QCOMPARE(outputs.at(2)->previewImage(), placeholder);

        // With the wall view shown, the matrix sink refuses frames and returns false, and the cell
        // keeps its placeholder.
        f.window->showWallView();
        QVERIFY(!f.window->updateMatrixPreviewImage(frame, 4));
        QCOMPARE(outputs.at(2)->currentImage(), placeholder);
    }

    void wallWindowsTakeTheFrameOfTheirInput()
    {
        const QList<CItemOpenWindow *> windows = buildWindows(2, 1);
        auto *other = makeOpenWindow(9, 4, 9);
        other->setPreviewEnabled(true);
        f.run->windows.findWindowMgr(1)->addWindow(other);
        m_windows.append(other);
        // Clearing the mark skips the back-off that changedWindowsMakeTheSinkBackOff measures,
        // which would otherwise make the sink return false here.
        f.run->windows.findWindowMgr(1)->changed = false;
        f.run->state.setCurrentWall(1);
        QImage frame(16, 9, QImage::Format_RGB32);
        frame.fill(Qt::green);

        QVERIFY(!f.window->updateWallPreviewImage(frame, 3)); // the wall view is hidden
        f.window->showWallView();
        QVERIFY(f.window->updateWallPreviewImage(frame, 3));
        QCOMPARE(windows.at(0)->previewImage(), frame);
        QVERIFY(windows.at(1)->previewImage() != frame); // no live preview
        QVERIFY(other->previewImage() != frame);         // another input
    }

    void changedWindowsMakeTheSinkBackOff()
    {
        // Twenty newly added windows leave the manager marked changed. The first call waits,
        // clears the mark and reports false without painting. The 190 ms bound leaves 10 ms for
        // rounding under 20 × 10 ms, and the second call then paints.
        buildWindows(20, 20);
        f.run->state.setCurrentWall(1);
        f.window->showWallView();
        QImage frame(4, 4, QImage::Format_RGB32);
        frame.fill(Qt::red);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!f.window->updateWallPreviewImage(frame, 3));
        QVERIFY(clock.elapsed() >= 190); // 10 ms per window
        QVERIFY(!f.run->windows.findWindowMgr(1)->changed);
        QVERIFY(m_windows.first()->previewImage() != frame);
        QVERIFY(f.window->updateWallPreviewImage(frame, 3));
    }

    void repaintTickIsGated_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("walks");
        QTest::newRow("everything there") << "" << true;
        QTest::newRow("help navigator open") << "help" << false;
        QTest::newRow("refresh or exit running") << "busy" << false;
        QTest::newRow("no preview output") << "preview" << false;
        QTest::newRow("no frame yet") << "frames" << false;
        QTest::newRow("device not ready") << "ready" << false;
    }
    void repaintTickIsGated()
    {
        QFETCH(QString, missing);
        QFETCH(bool, walks);
        buildWindows(2, 2);
        // The "frames" row leaves the live flag unset; every other row starts with all gates open
        // and then removes one.
        previewRunning(missing != "frames");
        if (missing == "help")
            helpNavigator()->show();
        if (missing == "busy")
            f.window->setBusy(true);
        if (missing == "preview")
            CBaseHost::instance()->previewCardPresent = false;
        if (missing == "ready")
            CBaseHost::instance()->deviceAlive = false;

        // The walk backs off for the changed windows and clears the mark.
        f.window->sl_UpdataJointViewTimer();
        // buildWindows leaves the changed mark set, so a cleared mark is the evidence that the
        // tick walked the windows.
        QCOMPARE(!f.run->windows.findWindowMgr(1)->changed, walks);
        if (missing == "help")
            helpNavigator()->hide();
        // Busy is reset on every row, not only "busy", since setting it to false where it was
        // never set does no harm to the check.
        f.window->setBusy(false);
    }

    void backOffWaitsNeverNest()
    {
        // 60 changed windows: the tick waits 600 ms with events.
        buildWindows(60, 60);
        previewRunning();
        bool nestedRan = false;
        bool nestedSinkResult = true;
        bool nestedSinkWaited = true;
        bool nestedTickWaited = true;
        // At 50 ms, inside the tick's 600 ms wait, this timer fires while the tick is processing
        // events. It calls the sink and a second tick. runsEvents reports whether each call
        // processed events, so both must return without waiting, and the sink must report false
        // while the back-off is under way.
        QTimer::singleShot(50, this, [&] {
            nestedRan = true;
            nestedSinkWaited = runsEvents([&] {
                nestedSinkResult = f.window->updateWallPreviewImage(QImage(4, 4, QImage::Format_RGB32), 3);
            });
            nestedTickWaited = runsEvents([&] { f.window->sl_UpdataJointViewTimer(); });
        });
        QElapsedTimer clock;
        clock.start();
        f.window->sl_UpdataJointViewTimer();
        // The 590 ms bound allows 10 ms of timer rounding under the 600 ms wait.
        QVERIFY(clock.elapsed() >= 590);
        QVERIFY(nestedRan);
        QVERIFY(!nestedSinkResult);
        QVERIFY(!nestedSinkWaited);
        QVERIFY(!nestedTickWaited);
    }
};

// Generates main with the application object the preview widgets and timers need.
QTEST_MAIN(TestWidgetPreview)
#include "tst_widgetpreview.moc"
