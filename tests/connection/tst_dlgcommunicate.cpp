/*
 * Tests the connection dialog against a FakeDevice on a loopback port, using a TestAppFolder whose
 * Config.ini names that port. Each case calls setUpDevice first. init records every title the link
 * events emit, and cleanup detaches that recorder, clears the host's link and drops the folder,
 * then the device. Cases check the bytes the device received, the link flags connectPending,
 * linkConnected and linkPeerType, and widget state found by object name.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "cbasehost.h"
#include "cdlgcommunicate.h"
#include "ctcpclient.h"
#include "fakedevice.h"
#include "linkevents.h"
#include "linkstate.h"
#include "testappfolder.h"

namespace {

// Every title the cases expect starts with this text, followed by the link state in parentheses.
const QString kProduct = QStringLiteral("Lumarion_4WP V4.2.4(0728)");
// The exact byte sequence the dialog sends once the device answers the protocol query.
const QByteArray kWallQueries = "<^VIR><^SIZE><^LOGICVIR><^JOINT><^MAP><^Pic_Sta><^MARGIN>";

// Short heartbeat, supervision and connect-wait periods, so a link loss is detected and recovered
// within the cases' waits.
LinkTimings fastTimings()
{
    LinkTimings timings;
    timings.heartbeatMs = 300;
    timings.supervisionMs = 400;
    timings.connectWaitMs = 50;
    return timings;
}

} // namespace

// The communication dialog owns the live link and the analysis thread; these
// cases run it against the fake device, the thread decoding for real.
class tst_CDlgCommunicate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    QStringList titles;
    // Receiver for the title recorder, so cleanup can disconnect just that connection from the
    // shared LinkEvents instance.
    QObject context;

    // The fake device first, so Config.ini can name its port.
    void setUpDevice(bool netMode = true)
    {
        device.reset(new FakeDevice);
        QVERIFY(device->start());
        // Built after start() because the folder's Config.ini needs the port the device listens
        // on.
        folder.reset(new TestAppFolder(device->port()));
        QVERIFY(folder->isValid());
        // Connect/Type true selects the network link and false the serial port.
        folder->setConfig({{QStringLiteral("Connect/Type"), netMode}});
        folder->applyToProcess();
    }

    template <typename T>
    static T *child(QObject *dialog, const char *name)
    {
        // Returns nullptr when no child of that type has the name, which makes the calling
        // comparison crash rather than fail.
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }

private slots:
    void init()
    {
        titles.clear();
        connect(LinkEvents::instance(), &LinkEvents::si_titleText, &context,
                [this](const QString &title) { titles.append(title); });
    }
    void cleanup()
    {
        LinkEvents::instance()->disconnect(&context);
        // Clears the host's link so a client from one case is not reached by the next.
        CBaseHost::instance()->setLink(nullptr);
        folder.reset();
        device.reset();
    }

    void settingsChooseTheLinkType_data();
    void settingsChooseTheLinkType();
    void connectAsksProtocolThenTheAnswerStartsTheWallQueries();
    void okConnectsToTheEditedAddressAndSavesIt();
    void heartbeatAnswersPassThroughTheAnalysisThread();
    void twoConnectsInARowReplaceTheFirstSocket();
    void disconnectStopsTheLinkAndItsSupervision();
    void serialModeSendsNothing();
    void languageChangeSetsThePlainLabels_data();
    void languageChangeSetsThePlainLabels();
    void hiddenUseBeforeTheFormIsBuilt_data();
    void hiddenUseBeforeTheFormIsBuilt();
};

void tst_CDlgCommunicate::settingsChooseTheLinkType_data()
{
    QTest::addColumn<bool>("netMode");
    QTest::newRow("network") << true;
    QTest::newRow("serial port") << false;
}

void tst_CDlgCommunicate::settingsChooseTheLinkType()
{
    QFETCH(bool, netMode);
    setUpDevice(netMode);
    CDlgCommunicate dialog;
    QCOMPARE(dialog.netMode, netMode);
    QCOMPARE(child<QRadioButton>(&dialog, "rdoNetConnect")->isChecked(), netMode);
    QCOMPARE(child<QRadioButton>(&dialog, "rdoCOMConnect")->isChecked(), !netMode);
    QCOMPARE(child<QLineEdit>(&dialog, "edtAdviceIPAddress")->isEnabled(), netMode);
    QCOMPARE(child<QLineEdit>(&dialog, "edtControlCommunicationPort")->isEnabled(), netMode);
    QCOMPARE(child<QComboBox>(&dialog, "cmbCom")->isEnabled(), !netMode);
    QCOMPARE(child<QComboBox>(&dialog, "cmbBaudRate")->isEnabled(), !netMode);
    // No baud rate is configured here, so the combo shows 9600.
    QCOMPARE(child<QComboBox>(&dialog, "cmbBaudRate")->currentText(), QStringLiteral("9600"));
    // The configured address, not the built-in default, is both shown and used.
    QCOMPARE(child<QLineEdit>(&dialog, "edtAdviceIPAddress")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(dialog.ip, QStringLiteral("127.0.0.1"));
    QCOMPARE(dialog.port, int(device->port()));
}

void tst_CDlgCommunicate::connectAsksProtocolThenTheAnswerStartsTheWallQueries()
{
    setUpDevice();
    device->addReply("/^Protocol;", "<Protocol-Ver 1.3>\r\n");
    CDlgCommunicate dialog;
    QSignalSpy clearMap(&dialog, &CDlgCommunicate::si_clearOutputMap);
    QSignalSpy started(&dialog, &CDlgCommunicate::si_connectStarted);

    dialog.connectToDevice();
    // The connecting title is emitted synchronously by connectToDevice, before any reply arrives.
    QCOMPARE(titles.value(0), kProduct + QStringLiteral("(Connecting...)"));
    QCOMPARE(started.count(), 1);
    // The device replies to "/^Protocol;" with a version line, and that answer triggers the wall
    // queries.
    QVERIFY(device->waitForReceived(kWallQueries, 1));
    const QByteArray wire = device->received();
    QVERIFY(wire.startsWith("/^Protocol;"));
    QVERIFY(wire.indexOf(kWallQueries) > 0);
    QVERIFY(!connectPending);
    QCOMPARE(clearMap.count(), 2); // at the connect and before the wall queries
    // connectType 1 is the network link; the serial case expects 2.
    QCOMPARE(dialog.connectType, 1);
    QVERIFY(titles.contains(kProduct + QStringLiteral("(Connected)")));
    QVERIFY(CBaseHost::instance()->link == dialog.liveClient());
    QCOMPARE(linkPeerType.load(), 1);

    // A later protocol answer, without a new connect, starts nothing.
    device->send("<Protocol-Ver 1.3>\r\n");
    CBaseHost::waitMs(300);
    QCOMPARE(device->count(kWallQueries), 1);
}

void tst_CDlgCommunicate::okConnectsToTheEditedAddressAndSavesIt()
{
    setUpDevice();
    // The file names another port: OK must use what the edits show.
    folder->setConfig({{QStringLiteral("Net/Port"), int(TestAppFolder::freeLoopbackPort())}});
    CDlgCommunicate dialog;
    dialog.setNetAddress(QStringLiteral("127.0.0.1"), QString::number(device->port()));
    child<QPushButton>(&dialog, "btnNetMonitorOK")->click();

    QVERIFY(device->waitForConnections(1));
    QVERIFY(device->waitForReceived("/^Protocol;"));
    // OK also writes the address, port and link type back to Config.ini.
    QCOMPARE(folder->config(QStringLiteral("Net/IP")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(folder->config(QStringLiteral("Net/Port")).toInt(), int(device->port()));
    QCOMPARE(folder->config(QStringLiteral("Connect/Type")).toBool(), true);
}

void tst_CDlgCommunicate::heartbeatAnswersPassThroughTheAnalysisThread()
{
    setUpDevice();
    // A silent device answers nothing, so the supervision times out and reports the link down.
    device->setSilent(true);
    CDlgCommunicate dialog;
    dialog.liveClient()->setTimings(fastTimings());
    dialog.connectToDevice();
    QVERIFY(device->waitForConnections(1));

    // Unanswered: the third tick reports the link down.
    QVERIFY(CBaseHost::waitMs(30000, [this] { return titles.contains(kProduct + QStringLiteral("(Disconnect)")); }));
    // One answer, decoded by the analysis thread, brings it back.
    titles.clear();
    device->setSilent(false);
    device->answerHeartbeats();
    QVERIFY(CBaseHost::waitMs(30000, [this] { return titles.contains(kProduct + QStringLiteral("(Connected)")); }));
    QVERIFY(linkConnected);
    const int connections = device->connectionCount();
    // The connection count stays the same over 1.5 s, so recovery came from the heartbeat answer
    // and not from a reconnect.
    CBaseHost::waitMs(1500);
    QCOMPARE(device->connectionCount(), connections);
    QCOMPARE(titles.last(), kProduct + QStringLiteral("(Connected)"));
}

void tst_CDlgCommunicate::twoConnectsInARowReplaceTheFirstSocket()
{
    setUpDevice();
    CDlgCommunicate dialog;
    dialog.connectToDevice();
    QVERIFY(device->waitForReceived("/^Protocol;"));
    // Cleared by hand so the next check shows the second connect set it again.
    connectPending = false;
    dialog.connectToDevice();
    QVERIFY(device->waitForConnections(2));
    QVERIFY(connectPending);
    // The first socket is closed when the second replaces it, leaving one open connection.
    QVERIFY(CBaseHost::waitMs(30000, [this] { return device->openConnections() == 1; }));
    QVERIFY(device->waitForReceived("/^Protocol;", 2));
    // The replacement connection begins with its own protocol query.
    QCOMPARE(device->receivedOn(2).left(11), QByteArray("/^Protocol;"));
}

void tst_CDlgCommunicate::disconnectStopsTheLinkAndItsSupervision()
{
    setUpDevice();
    device->answerHeartbeats();
    CDlgCommunicate dialog;
    dialog.liveClient()->setTimings(fastTimings());
    dialog.connectToDevice();
    QVERIFY(CBaseHost::waitMs(30000, [] { return linkConnected.load(); }));
    QSignalSpy buttons(LinkEvents::instance(), &LinkEvents::si_connectButtons);
    // (A busy machine may have had the connect try more than once.)
    const int connections = device->connectionCount();

    dialog.disconnectFromDevice();
    // Disconnect emits the button state once, with false.
    QCOMPARE(buttons.count(), 1);
    QCOMPARE(buttons.at(0).at(0).toBool(), false);
    QCOMPARE(titles.last(), kProduct + QStringLiteral("(Disconnect)"));
    QVERIFY(!linkConnected);
    QVERIFY(!dialog.liveClient()->supervisionTimer->isActive());
    QVERIFY(!dialog.liveClient()->heartbeatTimer->isActive());
    CBaseHost::waitMs(1500);
    // The stopped timers mean the link is not reopened after the user disconnects.
    QCOMPARE(device->connectionCount(), connections); // nothing reconnects behind the user's back
}

void tst_CDlgCommunicate::serialModeSendsNothing()
{
    setUpDevice(false);
    CDlgCommunicate dialog;
    QSignalSpy buttons(LinkEvents::instance(), &LinkEvents::si_connectButtons);
    dialog.connectToDevice();
    // connectType 2 is the serial link; no socket is created, so the host's link stays null.
    QCOMPARE(dialog.connectType, 2);
    QVERIFY(CBaseHost::instance()->link.isNull());
    QCOMPARE(linkPeerType.load(), 1);

    titles.clear();
    dialog.disconnectFromDevice();
    // In serial mode disconnect emits the button signal twice and changes no title.
    QCOMPARE(buttons.count(), 2);
    QVERIFY(titles.isEmpty()); // only the buttons change
    CBaseHost::waitMs(300);
    // The device never sees a connection in serial mode.
    QCOMPARE(device->connectionCount(), 0);
}

void tst_CDlgCommunicate::languageChangeSetsThePlainLabels_data()
{
    QTest::addColumn<QByteArray>("objectName");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("afterChange");
    QTest::newRow("serial port") << QByteArray("lblCOM") << QStringLiteral("COM :") << QStringLiteral("COM:");
    // The start text ends in a full-width colon (U+FF1A), which the language change replaces with
    // an ASCII colon.
    QTest::newRow("baud rate") << QByteArray("lblBaudRate") << QStringLiteral("Baudrate\uff1a")
                               << QStringLiteral("Baudrate:");
    QTest::newRow("ok button") << QByteArray("btnNetMonitorOK") << QStringLiteral("OK") << QStringLiteral("Ok");
    // This label's text is the same before and after the change.
    QTest::newRow("title kept") << QByteArray("lblAdviceIPAddress") << QStringLiteral("Device IP:")
                                << QStringLiteral("Device IP:");
}

void tst_CDlgCommunicate::languageChangeSetsThePlainLabels()
{
    QFETCH(QByteArray, objectName);
    QFETCH(QString, atStart);
    QFETCH(QString, afterChange);
    setUpDevice(false);
    CDlgCommunicate dialog;
    auto textOf = [&]() -> QString {
        if (auto *label = child<QLabel>(&dialog, objectName.constData()))
            return label->text();
        if (auto *button = child<QPushButton>(&dialog, objectName.constData()))
            return button->text();
        // A widget that is neither a label nor a button, or is missing, yields text that fails the
        // comparison visibly.
        return QStringLiteral("<missing>");
    };
    QCOMPARE(textOf(), atStart);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(textOf(), afterChange);
}

void tst_CDlgCommunicate::hiddenUseBeforeTheFormIsBuilt_data()
{
    QTest::addColumn<int>("timing");
    QTest::newRow("now") << int(FormTiming::Now);
    QTest::newRow("on first use") << int(FormTiming::OnFirstUse);
}

void tst_CDlgCommunicate::hiddenUseBeforeTheFormIsBuilt()
{
    // The main window builds the dialog hidden and the login connects through
    // it before anyone opens it. Opened later, it shows what Config.ini held
    // when it was built (a later change to the file is not read), with the
    // captions of a language change that came before.
    QFETCH(int, timing);
    const FormTiming formTiming = FormTiming(timing);
    setUpDevice();
    // Read at construction, so the combo later shows 115200 even though the file changes to 4800
    // before it is shown.
    folder->setConfig({{QStringLiteral("Com/Baudrate"), QStringLiteral("115200")}});
    CDlgCommunicate dialog(nullptr, formTiming);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    folder->setConfig({{QStringLiteral("Net/IP"), QStringLiteral("127.0.0.9")},
                       {QStringLiteral("Com/Baudrate"), QStringLiteral("4800")}});

    // The login's path: its address, then a connect.
    dialog.ip = QStringLiteral("127.0.0.1");
    dialog.port = device->port();
    dialog.connectToDevice();
    QVERIFY(device->waitForReceived("/^Protocol;"));
    QCOMPARE(dialog.findChildren<QWidget *>().isEmpty(), formTiming == FormTiming::OnFirstUse);

    dialog.show();
    QCOMPARE(child<QLineEdit>(&dialog, "edtAdviceIPAddress")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(child<QLineEdit>(&dialog, "edtControlCommunicationPort")->text(), QString::number(device->port()));
    QCOMPARE(child<QComboBox>(&dialog, "cmbBaudRate")->currentText(), QStringLiteral("115200"));
    QVERIFY(child<QRadioButton>(&dialog, "rdoNetConnect")->isChecked());
    QVERIFY(!child<QComboBox>(&dialog, "cmbCom")->isEnabled());
    QCOMPARE(child<QLabel>(&dialog, "lblCOM")->text(), QStringLiteral("COM:"));
    QCOMPARE(child<QPushButton>(&dialog, "btnNetMonitorOK")->text(), QStringLiteral("Ok"));
    CBaseHost::waitMs(200);
    // Showing the dialog sends nothing to the device; only the single protocol query from the
    // connect was received.
    QCOMPARE(device->receivedCommands(), QByteArray("/^Protocol;"));

    // OK keeps the address the edits show.
    child<QPushButton>(&dialog, "btnNetMonitorOK")->click();
    QVERIFY(device->waitForConnections(2));
    QCOMPARE(folder->config(QStringLiteral("Net/IP")).toString(), QStringLiteral("127.0.0.1"));
}

QTEST_MAIN(tst_CDlgCommunicate)
#include "tst_dlgcommunicate.moc"
