// The screen mapping dialog as the main window sets it up, against the fake
// device through the real link and reply decoder: the device's map, grid,
// size and echo replies reach it, it sees the window's user and port
// registry, and its cell menu opens the window's port dialogs.

#include "cdlggraphicaltestmode.h"
#include "devicesession.h"
#include "mainwindowaccess.h"
#include "mainwindowfixture.h"
#include "portdialoghooks.h"
#include "screengroupfixture.h"
#include "walldisplaystate.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QPushButton>
#include <QtTest>

class TestScreenGroupWiring : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RunRegistries> run;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    CDlgScreenGroupSetting *groups = nullptr;
private slots:
    void initTestCase()
    {
        MainWindowFixture::initResources();
        run.reset(new RunRegistries);
        DeviceSession::instance()->clearDatabaseFlags();
        device.reset(new FakeDevice);
        QVERIFY(device->start(false));
        device->addReply("/^Protocol;", "<Protocol-Ver 1.3>\r\n");
        device->answerHeartbeats();
        folder.reset(new TestAppFolder(device->port()));
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        window.reset(new Widget);
        g_pMainWidget = window.get();
        groups = window->findChild<CDlgScreenGroupSetting *>();
        QVERIFY(groups);

        window->findChild<QPushButton *>(QStringLiteral("connectCPUButton"))->click();
        QVERIFY(device->waitForReceived("<^MARGIN>", 1)); // the end of the post-connect queries
        QTRY_VERIFY_WITH_TIMEOUT(window->isConnected(), 30000);
        run->state.spliceCardPresent = true;
        // Rights as stored, a bit per right: 13 and 15 (walls 1 and 3).
        window->applyUserRights(1, QStringLiteral("operator"), QStringLiteral("User"),
                                QStringList{QStringLiteral("00a0")}, {}, {});
    }
    void cleanupTestCase()
    {
        MainWindowAccess::setWindow(nullptr);
        g_pMainWidget = nullptr;
        window.reset();
        CBaseHost::instance()->setLink(nullptr);
        folder.reset();
        device.reset();
        run.reset();
    }

    // The dialog asks the window for the user and for the splice outputs.
    void theDialogSeesTheWindowsUserAndRegistry()
    {
        QCOMPARE(groups->userLevel(), 2);
        QVERIFY(groups->hooks().hasRight(15));
        QVERIFY(!groups->hooks().hasRight(14));
        run->usable.m_listSpliceOutputPorts = {4, 2, 4};
        device->clearReceived();
        groups->rebuildTables();
        QCOMPARE(groups->outputChannelList()->listedOutputs(), (QList<int>{4, 2}));
        QVERIFY(device->waitForReceived("<^LoadFPGA2>"));
        QCOMPARE(device->receivedCommands(), QByteArray("<^LoadFPGA4><^LoadFPGA2>"));
    }

    // "<MAP" replies rebuild the map, once per output.
    void mapRepliesRebuildTheMap()
    {
        groups->clearOutputMap();
        groups->groups[0].physicalRows = 2;
        groups->groups[0].physicalColumns = 2;
        // Decoded replies are applied in order: once the last is in, so are
        // the others.
        device->send("<MAP1,3,12>\r\n<MAP1,4,12>\r\n<MAP1,9,13>\r\n<MAP1,1,14>\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(groups->table(0)->cellOutputPorts[0], 14, 30000);
        QCOMPARE(groups->table(0)->cellOutputPorts[2], 12);
        QCOMPARE(groups->table(0)->cellOutputPorts[3], 0);
        QVERIFY(groups->isOutputUsed(12));
        QVERIFY(!groups->isOutputUsed(13));
    }

    // Grid and size replies reach the group records through the decoder, and
    // the opened dialog shows them on the current wall's tab.
    void gridAndSizeRepliesFillTheGroups()
    {
        device->send("<VIR2,0,20>\r\n<VIR1,2,3>\r\n<SIZE_X1,1920,0,1280>\r\n<VIR3,1,2>\r\n<SIZE3,0,0>\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(groups->screenType[2], QStringLiteral("LCD"), 30000);
        QCOMPARE(groups->groups[1].physicalRows, 1);
        QCOMPARE(groups->groups[1].physicalColumns, 16);
        QCOMPARE(groups->groups[1].grid.rowCount(), 2);
        QCOMPARE(groups->groups[1].grid.columnCount(), 17);

        const CDlgScreenGroupSetting::GroupRecord &wall1 = groups->groups[0];
        QCOMPARE(groups->screenType[0], QStringLiteral("LED"));
        QCOMPARE(wall1.totalWidth, 5120);
        const int widths[] = {1920, 1920, 1280};
        const int xs[] = {0, 1920, 3840};
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(wall1.grid.size(0, c).width(), widths[c]);
            QCOMPARE(wall1.grid.position(0, c).x(), xs[c]);
            QCOMPARE(wall1.grid.position(1, c).x(), xs[c]);
        }
        QCOMPARE(groups->groups[2].standardSize, QSize(1920, 1080));

        // The screen-group button opens the dialog on the current wall.
        window->selectScreenWall(2);
        // (This user lacks the right the button itself asks for: its click
        // signal stands for the press.)
        auto *groupButton = window->findChild<QPushButton *>(QStringLiteral("screenGroupButton"));
        QVERIFY(groupButton);
        emit groupButton->clicked();
        QTRY_VERIFY_WITH_TIMEOUT(groups->isVisible(), 30000);
        QCOMPARE(groups->currentGroupIndex(), 2);
        auto *tabs = groups->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QCOMPARE(tabs->tabText(2), window->getScreenWallName(3));
        QVERIFY(!tabs->isTabEnabled(1));
        QCOMPARE(groups->findChild<QComboBox *>(QStringLiteral("comboBox_ScreenType"))->currentIndex(), 0);
        QCOMPARE(groups->findChild<QComboBox *>(QStringLiteral("comboBox_Resolution"))->currentText(),
                 QStringLiteral("1920x1080"));
        groups->findChild<QPushButton *>(QStringLiteral("btnCloseDialog"))->click();
        QVERIFY(groups->isHidden());
    }

    // The cell menu's port dialogs, as the window opens them: the background
    // colour goes out as soon as it is picked; the test pattern dialog runs
    // for the cell's output.
    void theCellMenuOpensThePortDialogs()
    {
        groups->groups[0].physicalRows = 1;
        groups->groups[0].physicalColumns = 1;
        groups->rebuildTables();
        CTableWidgetScreenGroup *table = groups->table(0);
        table->item(0, 0)->setText(QStringLiteral("Out12"));
        table->setCurrentCell(0, 0);
        const auto choose = [table](const char *entry) {
            onNextMenu([entry](QMenu *menu) { menuEntry(menu, QLatin1String(entry))->trigger(); });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), table->viewport()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(table->viewport(), &event);
        };

        const PortDialogHooks::ColorPicker previous =
            PortDialogHooks::setColorPicker([](const QColor &) { return QColor(10, 20, 30); });
        device->clearReceived();
        choose("Output background color setting");
        PortDialogHooks::setColorPicker(previous);
        QVERIFY(device->waitForReceived("<#SignalMode2,12,11,10,20,30>"));

        QString title;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            auto *pattern = qobject_cast<CDlgGraphicalTestMode *>(QApplication::activeModalWidget());
            if (!pattern)
                return;
            title = pattern->findChild<QLabel *>(QStringLiteral("label_title"))->text();
            pattern->reject();
        });
        closer.start();
        choose("Test mode");
        QVERIFY2(title.startsWith(QLatin1String("Graphical test mode [prot 12]")), qPrintable(title));
    }

    // The echo mode the device answers is the one the cell menu checks.
    void echoAnswersCheckTheCellMenu()
    {
        WallDisplayState::instance()->setPjChannelModel(12, -1);
        groups->groups[0].physicalRows = 1;
        groups->groups[0].physicalColumns = 1;
        groups->rebuildTables();
        CTableWidgetScreenGroup *table = groups->table(0);
        table->item(0, 0)->setText(QStringLiteral("Out12"));
        table->setCurrentCell(0, 0);

        const auto checkedEntries = [table] {
            QStringList checked;
            onNextMenu([&checked](QMenu *menu) {
                for (const char *echo : {"Close Echo", "Open Echo", "EMI TEST"}) {
                    if (menuEntry(menu, QLatin1String(echo))->isChecked())
                        checked.append(QLatin1String(echo));
                }
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), table->viewport()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(table->viewport(), &event);
            return checked;
        };
        QCOMPARE(checkedEntries(), QStringList());
        device->send("<LoadFPGA12,3>\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(WallDisplayState::instance()->pjChannelModel(12), 3, 30000);
        QCOMPARE(checkedEntries(), QStringList{"EMI TEST"});
    }
};

QTEST_MAIN(TestScreenGroupWiring)
#include "tst_screengroupwiring.moc"
