// The device's character box answers, through the real link, decoder and
// the main window's wiring, into the hidden character box dialog: values
// out of their range leave the whole group as it was.

#include "../mainwindow/mainwindowfixture.h"
#include "cdlginputsignalset.h"
#include "cdlgsplicecaptionsetting.h"
#include "devicesession.h"
#include "mainwindowaccess.h"

#include <QSignalSpy>
#include <QSpinBox>

class tst_CharBoxReplies : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RunRegistries> run;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    int sentinel = 0;

    // Sends the reply, then a subtitle speed answer that the same decoding
    // path delivers after it: once that has landed, the reply has been
    // applied too.
    void sendAndSettle(const QByteArray &bytes)
    {
        auto *subtitle = window->findChild<CDlgSpliceCaptionSetting *>();
        QSignalSpy landed(subtitle, &CDlgSpliceCaptionSetting::si_updateTitileSpeed);
        const int mark = ++sentinel + 100;
        device->send(bytes + "\r\n<^TitleSpeed: " + QByteArray::number(mark) + ">\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(!landed.isEmpty() && landed.last().at(0).toInt() == mark, 30000);
    }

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
        window->findChild<QPushButton *>("connectCPUButton")->click();
        QVERIFY(device->waitForReceived("<^MARGIN>", 1)); // the end of the post-connect queries
        QTRY_VERIFY_WITH_TIMEOUT(window->isConnected(), 30000);
    }
    void cleanupTestCase()
    {
        MainWindowAccess::setWindow(nullptr);
        g_pMainWidget = nullptr;
        window.reset();
        CBaseHost::instance()->setLink(nullptr);
        linkConnected = false;
        folder.reset();
        device.reset();
        run.reset();
    }

    // Rows run in order on the one dialog: each starts from the last.
    void gates_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<int>>("fields"); // r, g, b, x, y, width, height
        QTest::newRow("colour") << QByteArray("<#Color10,20,30>") << QList<int>{10, 20, 30, 0, 0, 16, 16};
        QTest::newRow("colour above 255") << QByteArray("<#Color256,0,0>") << QList<int>{10, 20, 30, 0, 0, 16, 16};
        QTest::newRow("colour below 0") << QByteArray("<#Color1,-1,1>") << QList<int>{10, 20, 30, 0, 0, 16, 16};
        QTest::newRow("position") << QByteArray("<#CharPos16,256>") << QList<int>{10, 20, 30, 16, 256, 16, 16};
        QTest::newRow("position above 256")
            << QByteArray("<#CharPos300,20>") << QList<int>{10, 20, 30, 16, 256, 16, 16};
        QTest::newRow("position below 16") << QByteArray("<#CharPos20,15>") << QList<int>{10, 20, 30, 16, 256, 16, 16};
        QTest::newRow("size bounded by the fields")
            << QByteArray("<#CharSize1000,1000>") << QList<int>{10, 20, 30, 16, 256, 256, 96};
        QTest::newRow("size wider than 1920")
            << QByteArray("<#CharSize1921,10>") << QList<int>{10, 20, 30, 16, 256, 256, 96};
        QTest::newRow("size taller than 1200")
            << QByteArray("<#CharSize20,1201>") << QList<int>{10, 20, 30, 16, 256, 256, 96};
        QTest::newRow("size") << QByteArray("<#CharSize20,30>") << QList<int>{10, 20, 30, 16, 256, 20, 30};
    }
    void gates()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QList<int>, fields);
        CDlgInputSignalSet *dialog = window->getDlgInputSignalSet();
        sendAndSettle(reply);
        QVERIFY(!dialog->isVisible());
        // The hidden dialog's widgets are built when it is first shown: the
        // first row's answer waits for them, the later rows land on them.
        dialog->show();
        dialog->hide();
        QList<int> values;
        for (const char *name : {"spinBoxR", "spinBoxG", "spinBoxB", "spinBoxX", "spinBoxY", "spinBoxH", "spinBoxV"})
            values << dialog->findChild<QSpinBox *>(name)->value();
        QCOMPARE(values, fields);
    }
};

QTEST_MAIN(tst_CharBoxReplies)
#include "tst_charboxreplies.moc"
