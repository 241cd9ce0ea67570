// The screen mapping dialog as the main window sets it up, against the fake
// device through the real link and reply decoder: the device's map and echo
// replies reach it, and it sees the window's user and port registry.

#include "devicesession.h"
#include "mainwindowaccess.h"
#include "mainwindowfixture.h"
#include "screengroupfixture.h"
#include "walldisplaystate.h"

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
        QVERIFY(device->waitForReceived("<^MARGIN>", 1, 5000)); // the end of the post-connect queries
        QTRY_VERIFY(window->isConnected());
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
        QCOMPARE(device->received(), QByteArray("<^LoadFPGA4><^LoadFPGA2>"));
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
        QTRY_COMPARE(groups->table(0)->cellOutputPorts[0], 14);
        QCOMPARE(groups->table(0)->cellOutputPorts[2], 12);
        QCOMPARE(groups->table(0)->cellOutputPorts[3], 0);
        QVERIFY(groups->isOutputUsed(12));
        QVERIFY(!groups->isOutputUsed(13));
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
        QTRY_COMPARE(WallDisplayState::instance()->pjChannelModel(12), 3);
        QCOMPARE(checkedEntries(), QStringList{"EMI TEST"});
    }
};

QTEST_MAIN(TestScreenGroupWiring)
#include "tst_screengroupwiring.moc"
