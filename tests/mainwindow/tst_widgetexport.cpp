// The device status export from the main window against the fake device:
// the queries it sends, the file that collects the device's answers, and
// the notices for success, time-out and a missing link.

#include "cbasehost.h"
#include "fakedevice.h"
#include "linkevents.h"
#include "linkstate.h"
#include "modalcloser.h"
#include "runtimestate.h"
#include "testappfolder.h"
#include "widget.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The notice texts the modal closer is expected to record for a finished export and for one that
// timed out.
const QString kSucceed = QStringLiteral("Export Succeed!");
const QString kTimeOut = QStringLiteral("Export Time Out!");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing export compares like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Drives the export button against a fake device over a real link, with the file dialog replaced
// by a chooser that records its calls.
class TestWidgetExport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    std::unique_ptr<ModalCloser> closer;
    RuntimeState state;
    // Counts calls to the injected file chooser; `suggested` keeps the default path it was last
    // offered.
    int chooserCalls = 0;
    QString suggested;

    QString exportPath() const { return folder->filePath(QStringLiteral("status.txt")); }

    // A window on a fresh folder; connected to the fake device when asked.
    void build(bool connectLink)
    {
        // The fake device is started first because the folder is configured with its port.
        device.reset(new FakeDevice);
        QVERIFY(device->start(false));
        folder.reset(new TestAppFolder(device->port()));
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        window.reset(new Widget);
        g_pMainWidget = window.get();
        chooserCalls = 0;
        // The chooser ignores the offered default and always answers the test's own file, so no
        // dialog opens.
        window->setExportFileChooser([this](const QString &defaultPath) {
            ++chooserCalls;
            suggested = defaultPath;
            return exportPath();
        });
        if (connectLink) {
            window->connectDevice();
            QVERIFY(device->waitForConnections(1));
            // The link flag is polled because the connection is set up asynchronously after
            // waitForConnections returns.
            QTRY_VERIFY_WITH_TIMEOUT(linkConnected, 30000);
        }
        closer.reset(new ModalCloser);
    }

    // The device answers `reply`; true once the console has taken it as an
    // ordinary reply (the command monitor's feed), so whatever the export
    // would have done with it is done.
    bool replyAsOrdinary(const QByteArray &reply)
    {
        QByteArray fed;
        QObject context;
        // The context object lives only in this call, so the connection ends when the function
        // returns; bytes are collected across emissions, so a reply split over several reads still
        // matches.
        connect(LinkEvents::instance(), &LinkEvents::si_monitorReceived, &context,
                [&fed](const QByteArray &bytes) { fed += bytes; });
        device->send(reply);
        return QTest::qWaitFor([&] { return fed.contains(reply); }, 30000);
    }

    void clickExport()
    {
        auto *button = window->findChild<QPushButton *>(QStringLiteral("exportDeviceStatus"));
        QVERIFY(button);
        // Queued, the click runs only once the test waits, inside the event loop where the modal
        // closer can dismiss any notice the export shows.
        QVERIFY(QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection));
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        registerSharedMetaTypes();
        g_pRuntimeState = &state;
    }
    void cleanup()
    {
        // The closer goes first and the global window pointer is cleared before the window is
        // deleted; the export is stopped on LinkEvents because that singleton outlives each test.
        closer.reset();
        g_pMainWidget = nullptr;
        window.reset();
        LinkEvents::instance()->stopStatusExport();
        linkConnected = false;
        folder.reset();
        device.reset();
    }
    void cleanupTestCase()
    {
        g_pRuntimeState = nullptr;
    }

    void sendsTheStatusQueriesInOrder()
    {
        build(true);
        device->clearReceived();
        clickExport();
        // The test waits for the last query, so all earlier queries have been received before they
        // are checked.
        QVERIFY(device->waitForReceived("/*Type;"));
        QVERIFY(LinkEvents::instance()->statusExportActive());
        QCOMPARE(LinkEvents::instance()->statusExportPath(), exportPath());
        QCOMPARE(chooserCalls, 1);
        QVERIFY(suggested.endsWith(QLatin1String("/DeviceStatus")));
        QVERIFY(!suggested.contains(QLatin1Char('\\')));

        const QByteArray sent = device->received();
        const QList<QByteArray> order = {"/:ScanPortType;", "<^LoopSplit>", "/:ScanPortResolution;",
                                         "AllAnalyseIn!", "AllAnalyseOut!", "AllTemperatureIn!",
                                         "AllTemperatureOut!", "<^NET>", "<^LOGICVIR>", "<^MAP>",
                                         "<^Pic_Sta>", "<^MARGIN>", "<^JOINT>", "/*Type;"};
        // Each command must appear after the previous one: searching from at + 1 starting at -1
        // means the first is searched from 0. For example, if "<^NET>" is at 120, "<^LOGICVIR>"
        // must be found after 120.
        int at = -1;
        for (const QByteArray &command : order) {
            const int next = sent.indexOf(command, at + 1);
            QVERIFY2(next > at, command.constData());
            at = next;
        }
        // The wall size and the virtual wall go between the network and the
        // logical wall queries.
        const int net = sent.indexOf("<^NET>");
        const int logic = sent.indexOf("<^LOGICVIR>");
        for (const QByteArray &command : {QByteArray("<^SIZE>"), QByteArray("<^VIR>")}) {
            const int pos = sent.indexOf(command);
            QVERIFY2(pos > net && pos < logic, command.constData());
        }
        QCOMPARE(sent.count("/*Type;"), 1);
    }

    void fileCollectsEveryChunk_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        // Per these rows, an answer holding "<KEL-VOR ...>" or "<VOV-2.0>" ends the export,
        // whether it arrives in the last chunk, among other answers or split over two reads.
        QTest::newRow("marker in the last chunk")
            << QList<QByteArray>{"<Port/1/HDMI>\r\n", "<NET 127.0.0.1>\r\n", "<KEL-VOR 36X36>\r\n"};
        QTest::newRow("marker amid other answers")
            << QList<QByteArray>{"<TempIn 1 40>\r\n<KEL-VOR 72X72>\r\n<JOINT 1>\r\n"};
        QTest::newRow("marker split across reads")
            << QList<QByteArray>{"<MARGIN 0>\r\n<KEL-", "VOR 144X144>\r\n"};
        QTest::newRow("second end marker") << QList<QByteArray>{"<LoopSplit 4>\r\n", "<VOV-2.0>\r\n"};
    }
    void fileCollectsEveryChunk()
    {
        QFETCH(QList<QByteArray>, chunks);
        build(true);
        // An earlier export's text stays; the new answers follow it.
        const QByteArray old = "earlier export\n";
        {
            QFile file(exportPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        clickExport();
        QVERIFY(device->waitForReceived("/*Type;"));

        QByteArray expected = old;
        for (const QByteArray &chunk : chunks) {
            // Checked before each send, so no earlier chunk may end the export early.
            QVERIFY(LinkEvents::instance()->statusExportActive());
            device->send(chunk);
            expected += chunk;
            // One read per chunk: the next goes only once this one is written.
            QTRY_COMPARE_WITH_TIMEOUT(readFile(exportPath()), expected, 30000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(closer->texts, QStringList{kSucceed}, 30000);
        QVERIFY(!LinkEvents::instance()->statusExportActive());

        // Answers after the end are ordinary replies again, not file text.
        QVERIFY(replyAsOrdinary("<after the export>\r\n"));
        QCOMPARE(readFile(exportPath()), expected);
    }

    void successIsNotFollowedByTimeOut()
    {
        build(true);
        clickExport();
        QVERIFY(device->waitForReceived("/*Type;"));
        device->send("<KEL-VOR 36X36>\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(closer->texts, QStringList{kSucceed}, 30000);
        // Waits past the three-second time-out, so a time-out left running after success would
        // have shown its notice by now.
        QTest::qWait(3300);
        QCOMPARE(closer->texts, QStringList{kSucceed});
    }

    void silentDeviceTimesOutAfterThreeSeconds()
    {
        build(true);
        QElapsedTimer clock;
        clock.start();
        clickExport();
        QVERIFY(device->waitForReceived("/*Type;"));
        device->send("<Port/1/HDMI>\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(!closer->texts.isEmpty(), 60000);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(closer->texts, QStringList{kTimeOut});
        QCOMPARE(closer->titles, QStringList{QStringLiteral("Information")});
        // Allows 100 ms of timer slack below three seconds.
        QVERIFY2(elapsed >= 2900, QByteArray::number(elapsed).constData()); // later on a busy machine
        QVERIFY(!LinkEvents::instance()->statusExportActive());

        // The file keeps what came before the time-out and nothing after.
        QVERIFY(replyAsOrdinary("<KEL-VOR 36X36>\r\n"));
        // Only the chunk that came before the time-out is in the file, and the late marker brings
        // no success notice.
        QCOMPARE(readFile(exportPath()), QByteArray("<Port/1/HDMI>\r\n"));
        QCOMPARE(closer->texts, QStringList{kTimeOut});
    }

    void withoutLinkOnlyTheNotice()
    {
        build(false);
        clickExport();
        QTRY_COMPARE_WITH_TIMEOUT(closer->texts.size(), 1, 30000);
        QCOMPARE(closer->texts.first(),
                 QStringLiteral("No connection to the host devices, impossible to export equipment "
                                "information!Please connect host devices."));
        QCOMPARE(closer->titles.first(), QStringLiteral("Information"));
        // Without a link the export stops before asking for a file.
        QCOMPARE(chooserCalls, 0);
        QVERIFY(!LinkEvents::instance()->statusExportActive());
    }

    void cancelledFileChoiceSendsNothing()
    {
        build(true);
        // An empty path from the chooser counts as a cancelled choice.
        window->setExportFileChooser([this](const QString &) {
            ++chooserCalls;
            return QString();
        });
        device->clearReceived();
        clickExport();
        QTRY_COMPARE_WITH_TIMEOUT(chooserCalls, 1, 30000);
        // A marker written now arrives after anything the export sent.
        const QByteArray marker("<#END>");
        CBaseHost::instance()->writeBytes(marker);
        QVERIFY(device->waitForReceived(marker));
        // The device receives bytes in the order they are written, so commands before the marker
        // are all that the export could have sent.
        QVERIFY(!device->commandsBefore(marker).contains("/*Type;"));
        QVERIFY(!LinkEvents::instance()->statusExportActive());
        QVERIFY(closer->texts.isEmpty());
    }
};

QTEST_MAIN(TestWidgetExport)
#include "tst_widgetexport.moc"
