#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "cbasehost.h"
#include "ctcpclient.h"
#include "fakedevice.h"
#include "linkevents.h"
#include "linkstate.h"
#include "apppaths.h"
#include "devicesession.h"
#include "testappfolder.h"

namespace {

const QString kProduct = QStringLiteral("Lumarion_4WP V4.2.4(0728)");
const QString kConnected = kProduct + QStringLiteral("(Connected)");
const QString kDisconnected = kProduct + QStringLiteral("(Disconnect)");
const QString kReconnecting = kProduct + QStringLiteral("(Disconnect Connect again...)");

// The product's periods divided by ten, in the same 3 : 4 ratio.
LinkTimings fastTimings()
{
    LinkTimings timings;
    timings.heartbeatMs = 300;
    timings.supervisionMs = 400;
    timings.connectWaitMs = 50;
    return timings;
}

// Ends as soon as `done` holds; the deadline only bounds a failing run.
bool waitFor(const std::function<bool()> &done, int ms = 30000)
{
    return CBaseHost::waitMs(ms, done);
}

// A coarse timer may fire up to 5 % early, and the times are read in whole
// milliseconds on another clock: a tenth leaves room for both.
qint64 earliest(qint64 ms)
{
    return ms - ms / 10;
}

// The live client wired as the communication dialog wires it, with a small
// stand-in for the reply-analysis thread: it reports each "<HeartBeat>" of
// the byte stream back to the client through a queued call, as the thread's
// signal does.
struct LinkRig
{
    explicit LinkRig(const LinkTimings &timings = fastTimings())
        : client(nullptr, timings)
    {
        // Every time is taken on the fake device's clock, like its arrival times.
        QObject::connect(LinkEvents::instance(), &LinkEvents::si_titleText, &context,
                         [this](const QString &title) { titles.append(qMakePair(device.elapsedMs(), title)); });
        QObject::connect(LinkEvents::instance(), &LinkEvents::si_monitorReceived, &context,
                         [this](const QByteArray &bytes) { monitor += bytes; });
        QObject::connect(&client, &CTcpClient::si_dataReceived, &context, [this](const QByteArray &bytes) {
            largestPiece = qMax(largestPiece, bytes.size());
            const int before = ring.count("<HeartBeat>");
            ring += bytes;
            for (int i = before; i < ring.count("<HeartBeat>"); ++i)
                QTimer::singleShot(0, &client, &CTcpClient::sl_receiveHeartBeat);
        });
        QObject::connect(&device, &FakeDevice::newConnection, &context,
                         [this](int) { connectionTimes.append(device.elapsedMs()); });
    }

    ~LinkRig()
    {
        CBaseHost::instance()->closeImageSocket();
        CBaseHost::instance()->setLink(nullptr);
    }

    // The communication dialog's network connect.
    bool connectLive()
    {
        client.ip = QStringLiteral("127.0.0.1");
        client.port = device.port();
        client.reconnectSocket();
        CBaseHost::instance()->setLink(&client);
        return waitFor([this] { return client.connected; }) && device.waitForConnections(1);
    }

    QString lastTitle() const { return titles.isEmpty() ? QString() : titles.last().second; }
    qint64 firstTitleAt(const QString &title) const
    {
        for (const auto &entry : titles) {
            if (entry.second == title)
                return entry.first;
        }
        return -1;
    }

    QObject context;
    FakeDevice device;
    CTcpClient client;
    QList<QPair<qint64, QString>> titles;
    QList<qint64> connectionTimes;
    QByteArray ring;
    QByteArray monitor;
    int largestPiece = 0;
};

} // namespace

class tst_CTcpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void heartbeatGoesOutEveryPeriodWhileAnswered();
    void unansweredHeartbeatsDisconnectThenReconnectEveryTick();
    void productPeriodsInRealTime();
    void everyPacketRestartsTheSupervision();
    void imageSocketFollowsEachConnection();
    void chunksAreRoutedByStreamTags_data();
    void chunksAreRoutedByStreamTags();
    void statusExportTakesChunksUntilItsEndMarker();
    void statusExportEndMarkerBelongsToOneExport_data();
    void statusExportEndMarkerBelongsToOneExport();
    void deviceClosingMidTransferLeavesTheNextConnectionClean();
    void burstsAndGarbageAreBoundedAndHarmless();
    void refusedConnectionRecoversWhenTheDeviceReturns();
    void linkLossAndReturnAreLoggedOnce();
    void loginModeClientHasNoHeartbeat();
    void linkRegainedOncePerOutage_data();
    void linkRegainedOncePerOutage();

private:
    std::unique_ptr<TestAppFolder> folder;
    QByteArray databaseFile; // a small SQLite file as the device would send it
};

void tst_CTcpClient::initTestCase()
{
    folder.reset(new TestAppFolder);
    QVERIFY(folder->isValid());
    folder->applyToProcess();

    const QString path = folder->filePath(QStringLiteral("device.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make-device-db"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE database_ver (version VCHAR)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO database_ver VALUES ('3')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make-device-db"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    databaseFile = file.readAll();
    QVERIFY(!databaseFile.isEmpty());
}

void tst_CTcpClient::heartbeatGoesOutEveryPeriodWhileAnswered()
{
    // A supervision period far above the heartbeat's: only a stall of that
    // length on a busy machine makes it tick (and send a heartbeat of its
    // own, or count a late answer as missed).
    LinkTimings timings = fastTimings();
    timings.supervisionMs = 5000;
    LinkRig rig(timings);
    QVERIFY(rig.device.start());
    rig.device.answerHeartbeats();
    // When the heartbeat timer fires, on the fake device's clock.
    QList<qint64> beats;
    QObject::connect(rig.client.heartbeatTimer, &QTimer::timeout, &rig.context,
                     [&] { beats << rig.device.elapsedMs(); });
    QVERIFY(rig.connectLive());
    QCOMPARE(rig.lastTitle(), kConnected);
    QVERIFY(linkConnected);
    // (A busy machine may have had the connect try more than once.)
    const int connections = rig.device.connectionCount();

    QVERIFY(waitFor([&] { return beats.size() >= 5; }));
    // The heartbeat timer starts with the connection: the n-th beat comes no
    // sooner than n periods after it (a busy machine only delays it).
    const qint64 connectedAt = rig.firstTitleAt(kConnected);
    QStringList seen;
    for (qint64 at : qAsConst(beats))
        seen << QString::number(at - connectedAt);
    for (int i = 0; i < beats.size(); ++i)
        QVERIFY2(beats.at(i) - connectedAt >= earliest((i + 1) * 300),
                 qPrintable(QStringLiteral("beat %1; beats at %2 ms").arg(i + 1).arg(seen.join(QStringLiteral(", ")))));
    // Each beat put a heartbeat on the wire.
    const int fired = beats.size();
    QVERIFY2(waitFor([&] { return rig.device.count("/:HeartBeat;") >= fired; }),
             qPrintable(QStringLiteral("%1 heartbeats arrived of %2 beats")
                            .arg(rig.device.count("/:HeartBeat;"))
                            .arg(fired)));
    QCOMPARE(rig.device.connectionCount(), connections);
    QCOMPARE(rig.lastTitle(), kConnected);
    QCOMPARE(rig.client.missCount, 0);
    // Heartbeat answers reach the monitor's feed (the monitor drops them), but
    // the heartbeat command itself is never echoed as sent traffic.
    QVERIFY(rig.monitor.contains("<HeartBeat>"));
}

void tst_CTcpClient::unansweredHeartbeatsDisconnectThenReconnectEveryTick()
{
    LinkRig rig;
    QVERIFY(rig.device.start());
    rig.device.setSilent(true);
    QVERIFY(rig.connectLive());

    // Sampled right after each supervision tick has run; the client's
    // connection attempts in between, in the order they are made.
    QList<int> misses;
    QStringList tickTitles;
    QStringList steps;
    QObject::connect(rig.client.supervisionTimer, &QTimer::timeout, &rig.context, [&] {
        misses.append(rig.client.missCount);
        tickTitles.append(rig.lastTitle());
        steps.append(QStringLiteral("tick"));
    });
    QObject::connect(rig.client.socket, &QAbstractSocket::stateChanged, &rig.context,
                     [&](QAbstractSocket::SocketState state) {
                         if (state == QAbstractSocket::ConnectingState)
                             steps.append(QStringLiteral("connect"));
                     });
    QVERIFY(waitFor([&] { return misses.size() >= 11; }));

    QCOMPARE(misses.mid(0, 11), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 5, 6}));
    QCOMPARE(tickTitles.at(1), kConnected);
    QCOMPARE(tickTitles.at(2), kDisconnected);
    QCOMPARE(tickTitles.at(3), kDisconnected);
    for (int tick = 4; tick < 11; ++tick)
        QCOMPARE(tickTitles.at(tick), kReconnecting);
    QVERIFY(!linkConnected);

    // From the fifth tick on the client connects anew once per tick, within
    // the tick, and the device sees each of those connections.
    QStringList expected;
    for (int tick = 1; tick <= 11; ++tick)
        expected << (tick >= 5 ? QStringList{"connect", "tick"} : QStringList{"tick"});
    QCOMPARE(steps.mid(0, expected.size()), expected);
    const int attempts = steps.count(QStringLiteral("connect"));
    QVERIFY(waitFor([&] { return rig.device.connectionCount() >= 1 + attempts; }));

    // One answered heartbeat brings the link back, and the ticks stop
    // reconnecting: four answered beats later (more than three ticks' time)
    // the device has seen no new connection.
    rig.device.setSilent(false);
    rig.device.answerHeartbeats();
    QVERIFY(waitFor([&] { return rig.lastTitle() == kConnected; }));
    QVERIFY(linkConnected);
    const int connections = rig.device.connectionCount();
    const int beats = rig.device.count("/:HeartBeat;");
    QVERIFY(waitFor([&] { return rig.device.count("/:HeartBeat;") >= beats + 4; }));
    QCOMPARE(rig.device.connectionCount(), connections);
    QCOMPARE(rig.lastTitle(), kConnected);
    QVERIFY(rig.client.heartbeatTimer->isActive());
}

void tst_CTcpClient::productPeriodsInRealTime()
{
    // The one check with the product's own periods: heartbeat every 3000 ms,
    // supervision tick every 4000 ms, "(Disconnect)" at the third tick. A
    // busy machine runs either timer late, never early, and a late tick may
    // let one more heartbeat out before the disconnect: so the times are
    // checked from below only, and the disconnect by the ticks before it.
    // Each time is when the console's timer fired, read on the fake device's
    // clock like the titles, counted from the "(Connected)" title, which both
    // timers follow.
    QList<QPair<qint64, QString>> events; // "beat", "tick" and the titles, as they happen
    LinkRig rig(LinkTimings{});
    QVERIFY(rig.device.start());
    rig.device.setSilent(true);
    QObject::connect(rig.client.heartbeatTimer, &QTimer::timeout, &rig.context,
                     [&] { events.append(qMakePair(rig.device.elapsedMs(), QStringLiteral("beat"))); });
    // Connected after the client's own slot: a tick is recorded once it has run.
    QObject::connect(rig.client.supervisionTimer, &QTimer::timeout, &rig.context,
                     [&] { events.append(qMakePair(rig.device.elapsedMs(), QStringLiteral("tick"))); });
    QObject::connect(LinkEvents::instance(), &LinkEvents::si_titleText, &rig.context, [&](const QString &title) {
        events.append(qMakePair(rig.device.elapsedMs(), title.mid(kProduct.size())));
    });
    QVERIFY(rig.connectLive());
    const qint64 connectedAt = rig.firstTitleAt(kConnected);
    QVERIFY(connectedAt >= 0);
    const auto timeline = [&] {
        QStringList seen;
        for (const auto &event : qAsConst(events))
            seen << QStringLiteral("%1 at %2 ms").arg(event.second).arg(event.first - connectedAt);
        return seen.join(QStringLiteral(", "));
    };
    const auto disconnectAt = [&] {
        for (int i = 0; i < events.size(); ++i) {
            if (events.at(i).second == QLatin1String("(Disconnect)"))
                return i;
        }
        return -1;
    };
    // The third tick sets the title before it is recorded.
    QVERIFY2(waitFor([&] { return disconnectAt() >= 0 && disconnectAt() + 1 < events.size(); }, 60000),
             qPrintable(timeline()));
    const int disconnect = disconnectAt();
    QStringList before;
    for (int i = 0; i < disconnect; ++i)
        before << events.at(i).second;
    QVERIFY2(before.count(QStringLiteral("tick")) == 2 && events.at(disconnect + 1).second == QLatin1String("tick"),
             qPrintable(QStringLiteral("not at the third tick: ") + timeline()));

    // The n-th beat and the n-th tick come no sooner than n periods after the
    // connection (each tick restarts the supervision).
    int beat = 0;
    int tick = 0;
    for (int i = 0; i <= disconnect + 1; ++i) {
        const QString &what = events.at(i).second;
        const qint64 at = events.at(i).first - connectedAt;
        if (what == QLatin1String("beat"))
            QVERIFY2(at >= earliest(++beat * 3000), qPrintable(QStringLiteral("beat %1: ").arg(beat) + timeline()));
        else if (what == QLatin1String("tick") || what == QLatin1String("(Disconnect)"))
            QVERIFY2(at >= earliest((tick + 1) * 4000),
                     qPrintable(QStringLiteral("tick %1: ").arg(tick + 1) + timeline()));
        if (what == QLatin1String("tick"))
            ++tick;
    }
    // Every beat and every tick before the disconnect sent a heartbeat.
    const int sent = before.count(QStringLiteral("beat")) + before.count(QStringLiteral("tick"));
    QVERIFY2(waitFor([&] { return rig.device.count("/:HeartBeat;") >= sent; }),
             qPrintable(QStringLiteral("%1 heartbeats arrived of %2 sent: ")
                            .arg(rig.device.count("/:HeartBeat;"))
                            .arg(sent)
                        + timeline()));
}

void tst_CTcpClient::everyPacketRestartsTheSupervision()
{
    LinkRig rig;
    QVERIFY(rig.device.start());
    rig.device.setSilent(true); // heartbeats stay unanswered...
    QVERIFY(rig.connectLive());
    const int connections = rig.device.connectionCount();
    QTimer chatter; // ...but the device keeps talking
    QObject::connect(&chatter, &QTimer::timeout, [&] { rig.device.send("<Device_A>\r\n"); });
    // On the client's side: when each packet was handled and when each
    // supervision tick came. A tick comes a whole period after the last
    // packet or later, however late a busy machine delivers the packets.
    QElapsedTimer clock;
    clock.start();
    QList<qint64> packets;
    QList<qint64> ticks;
    QObject::connect(&rig.client, &CTcpClient::si_dataReceived, &rig.context, [&] { packets.append(clock.elapsed()); });
    QObject::connect(rig.client.supervisionTimer, &QTimer::timeout, &rig.context, [&] { ticks.append(clock.elapsed()); });
    chatter.start(250);
    QVERIFY(waitFor([&] { return packets.size() >= 8; }));
    chatter.stop();
    for (qint64 tick : qAsConst(ticks)) {
        qint64 lastPacket = -1;
        for (qint64 packet : qAsConst(packets))
            lastPacket = packet < tick ? packet : lastPacket;
        if (lastPacket >= 0)
            QVERIFY2(tick - lastPacket >= earliest(400),
                     qPrintable(QStringLiteral("tick %1 ms after a packet").arg(tick - lastPacket)));
    }
    QCOMPARE(rig.device.connectionCount(), connections);
}

void tst_CTcpClient::imageSocketFollowsEachConnection()
{
    LinkRig rig;
    QVERIFY(rig.device.start());
    rig.device.answerHeartbeats();
    QVERIFY(rig.connectLive());
    QCOMPARE(rig.device.imageConnectionCount(), 0); // nothing before the first reply

    rig.device.send("<Device_A>\r\n");
    QVERIFY(rig.device.waitForImageConnections(1));
    const QTcpSocket *imageSocket = CBaseHost::instance()->imageSocket;
    rig.device.send("<Device_B>\r\n");
    QVERIFY(waitFor([&] { return rig.ring.contains("<Device_B>"); }));
    // One per connection of the link: the second reply keeps the socket.
    QCOMPARE(CBaseHost::instance()->imageSocket, imageSocket);
    QCOMPARE(rig.device.imageConnectionCount(), 1);

    // The device drops the link: the image socket goes with it, and the
    // first reply of the next connection opens a fresh one.
    rig.device.dropConnections();
    QVERIFY(waitFor([&] { return !rig.client.connected; }));
    QVERIFY(CBaseHost::instance()->imageSocket == nullptr);
    rig.client.reconnectSocket();
    QVERIFY(rig.device.waitForConnections(2));
    rig.device.send("<Device_A>\r\n");
    QVERIFY(rig.device.waitForImageConnections(2));
}

// In the pieces below "@DB@" stands for a small SQLite file, "@DB1@" and
// "@DB2@" for its two halves.
void tst_CTcpClient::chunksAreRoutedByStreamTags_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QByteArray>("normal");   // what the monitor and the analysis ring get
    QTest::addColumn<bool>("saved");          // the device-database file was replaced

    QTest::newRow("plain replies") << QList<QByteArray>{"<Device_A>\r\n", "<KEL-VOR88>\r\n"}
                                   << QByteArray("<Device_A>\r\n<KEL-VOR88>\r\n") << false;
    QTest::newRow("zero byte inside")
        << QList<QByteArray>{QByteArray("<A>\0<B>", 7)} << QByteArray("<A>\0<B>", 7) << false;
    QTest::newRow("transfer in one read") << QList<QByteArray>{"<SQ_Start>@DB@<SQ_End>"} << QByteArray() << true;
    QTest::newRow("both tags split across reads, replies around them")
        << QList<QByteArray>{"<Device_A>\r\n<SQ_", "Start>@DB1@", "@DB2@<SQ_E", "nd><Device_B>\r\n"}
        << QByteArray("<Device_A>\r\n<Device_B>\r\n") << true;
    QTest::newRow("end tag split one byte before its end")
        << QList<QByteArray>{"<SQ_Start>@DB@<SQ_End", "><Device_B>\r\n"} << QByteArray("<Device_B>\r\n") << true;
    QTest::newRow("a tag's beginning that is no tag")
        << QList<QByteArray>{"<SQ_", "Ver>\r\n"} << QByteArray("<SQ_Ver>\r\n") << false;
}

void tst_CTcpClient::chunksAreRoutedByStreamTags()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QByteArray, normal);
    QFETCH(bool, saved);

    QFile::remove(storageDatabasePath);
    DeviceSession::instance()->clearDatabaseFlags();
    LinkRig rig;
    QVERIFY(rig.device.start(false));
    QVERIFY(rig.connectLive());
    QSignalSpy failedSpy(LinkEvents::instance(), &LinkEvents::si_storageDatabaseFailed);
    const int half = databaseFile.size() / 2;
    for (QByteArray piece : qAsConst(pieces)) {
        piece.replace("@DB@", databaseFile);
        piece.replace("@DB1@", databaseFile.left(half));
        piece.replace("@DB2@", databaseFile.mid(half));
        rig.device.send(piece);
        CBaseHost::waitMs(80); // separate reads on the console's side
    }
    // A reply after the pieces: once it is through, so is everything before.
    const QByteArray marker("<Device_Z>\r\n");
    rig.device.send(marker);
    QVERIFY(waitFor([&] { return rig.ring.endsWith(marker) && rig.monitor.endsWith(marker); }));
    rig.ring.chop(marker.size());
    rig.monitor.chop(marker.size());

    QCOMPARE(rig.ring, normal);
    QCOMPARE(rig.monitor, normal);
    QCOMPARE(failedSpy.count(), 0);
    QVERIFY(!CBaseHost::instance()->storageReceiving);
    QCOMPARE(DeviceSession::instance()->databaseSaved(), saved);
    QCOMPARE(QFile::exists(storageDatabasePath), saved);
    if (saved) {
        QFile file(storageDatabasePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), databaseFile);
    }
}

void tst_CTcpClient::statusExportTakesChunksUntilItsEndMarker()
{
    LinkRig rig;
    QVERIFY(rig.device.start(false));
    QVERIFY(rig.connectLive());
    const QString path = folder->filePath(QStringLiteral("DeviceStatus.txt"));
    QFile::remove(path);
    QSignalSpy finished(LinkEvents::instance(), &LinkEvents::si_statusExportFinished);
    LinkEvents::instance()->startStatusExport(path);

    // The end marker arrives split across two reads, in the middle of one.
    rig.device.send("<Port /1/In/HDMI/V1/V2>\r\n<KEL");
    CBaseHost::waitMs(80);
    QCOMPARE(finished.count(), 0);
    rig.device.send("-VOR88>\r\n<Temp/1/In/40>\r\n");
    QVERIFY(finished.count() > 0 || finished.wait(30000));
    QVERIFY(!LinkEvents::instance()->statusExportActive());

    rig.device.send("<Device_A>\r\n");
    QVERIFY(waitFor([&] { return rig.ring.contains("<Device_A>"); }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<Port /1/In/HDMI/V1/V2>\r\n<KEL-VOR88>\r\n<Temp/1/In/40>\r\n"));
    // Export chunks reach neither the monitor nor the analysis ring.
    QCOMPARE(rig.ring, QByteArray("<Device_A>\r\n"));
    QCOMPARE(rig.monitor, QByteArray("<Device_A>\r\n"));
    QCOMPARE(finished.count(), 1);
}

void tst_CTcpClient::statusExportEndMarkerBelongsToOneExport_data()
{
    QTest::addColumn<bool>("stopFirst");
    QTest::newRow("timed-out export, then a new one") << true;
    QTest::newRow("export started again while running") << false;
}

// The first export ends with the start of an end marker and never sees the
// rest; the next export's first bytes complete it. Joined, they would end
// the next export at once, before the device answered it.
void tst_CTcpClient::statusExportEndMarkerBelongsToOneExport()
{
    QFETCH(bool, stopFirst);
    LinkRig rig;
    QVERIFY(rig.device.start(false));
    QVERIFY(rig.connectLive());
    LinkEvents *events = LinkEvents::instance();
    const QString first = folder->filePath(QStringLiteral("FirstStatus.txt"));
    const QString second = folder->filePath(QStringLiteral("SecondStatus.txt"));
    QFile::remove(first);
    QFile::remove(second);
    QSignalSpy finished(events, &LinkEvents::si_statusExportFinished);

    events->startStatusExport(first);
    rig.device.send("<Temp/1/In/40>\r\n<KEL");
    QVERIFY(waitFor([&] { return QFileInfo(first).size() > 0; }));
    if (stopFirst)
        events->stopStatusExport();
    events->startStatusExport(second);
    rig.device.send("-VOR88>\r\n");
    QVERIFY(waitFor([&] { return QFileInfo(second).size() > 0; }));
    QCOMPARE(finished.count(), 0);
    QVERIFY(events->statusExportActive());

    rig.device.send("<KEL-VOR88>\r\n");
    QVERIFY(finished.count() > 0 || finished.wait(30000));
    QFile file(second);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("-VOR88>\r\n<KEL-VOR88>\r\n"));
}

void tst_CTcpClient::deviceClosingMidTransferLeavesTheNextConnectionClean()
{
    LinkRig rig;
    QVERIFY(rig.device.start(false));
    QVERIFY(rig.connectLive());
    QSignalSpy failed(LinkEvents::instance(), &LinkEvents::si_storageDatabaseFailed);
    rig.device.send("<SQ_Start>half a fi");
    QVERIFY(waitFor([] { return CBaseHost::instance()->storageReceiving; }));
    rig.device.dropConnections();
    QVERIFY(waitFor([&] { return !rig.client.connected; }));
    QCOMPARE(rig.lastTitle(), kDisconnected);
    QCOMPARE(failed.count(), 1);
    QVERIFY(!CBaseHost::instance()->storageReceiving);

    // A reply cut off by the close, then the next connection's replies.
    rig.client.reconnectSocket();
    QVERIFY(rig.device.waitForConnections(2));
    rig.device.send("<Device_B>\r\n");
    QVERIFY(waitFor([&] { return rig.ring.contains("<Device_B>"); }));
}

void tst_CTcpClient::burstsAndGarbageAreBoundedAndHarmless()
{
    LinkRig rig;
    QVERIFY(rig.device.start(false));
    QVERIFY(rig.connectLive());

    QByteArray burst;
    while (burst.size() < 100 * 1024)
        burst += "<Temp/12/Out/41.5>\r\n";
    rig.device.send(burst);
    QVERIFY(waitFor([&] { return rig.ring.size() >= burst.size(); }));
    QCOMPARE(rig.ring, burst);
    QVERIFY(rig.largestPiece <= CTcpClient::ReceiveBufferSize);

    QByteArray garbage;
    quint32 seed = 12345;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245u + 12345u;
        garbage.append(char(seed >> 24));
    }
    rig.ring.clear();
    rig.device.send(garbage);
    CBaseHost::waitMs(200);
    rig.device.send("<Device_A>\r\n");
    QVERIFY(waitFor([&] { return rig.ring.endsWith("<Device_A>\r\n"); }));
    QVERIFY(rig.client.connected);
}

void tst_CTcpClient::refusedConnectionRecoversWhenTheDeviceReturns()
{
    LinkRig rig;
    QVERIFY(rig.device.start(false));
    rig.device.answerHeartbeats();
    rig.device.stop(); // the device is away: every connect is refused

    rig.client.ip = QStringLiteral("127.0.0.1");
    rig.client.port = rig.device.port();
    rig.client.reconnectSocket();
    CBaseHost::instance()->setLink(&rig.client);
    QVERIFY(waitFor([&] { return rig.lastTitle() == kReconnecting; }));
    QVERIFY(!rig.client.connected);

    QVERIFY(rig.device.restart());
    QVERIFY(waitFor([&] { return rig.lastTitle() == kConnected; }));
    QVERIFY(rig.client.connected);
    QVERIFY(rig.device.waitForReceived("/:HeartBeat;"));
}

// The application log gets one line when the link is lost and one when it
// is back, naming the address; the retries in between write nothing.
void tst_CTcpClient::linkLossAndReturnAreLoggedOnce()
{
    static QStringList infoLines;
    infoLines.clear();
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtInfoMsg)
            infoLines.append(text);
        if (previous)
            previous(type, context, text);
    });
    const auto linkLines = [] {
        return infoLines.filter(QRegularExpression(QStringLiteral("^\\((Connected|Disconnect)\\) ")));
    };

    LinkRig rig;
    QVERIFY(rig.device.start(false));
    rig.device.answerHeartbeats();
    QVERIFY(rig.connectLive());
    const QString address = QStringLiteral("127.0.0.1:%1").arg(rig.device.port());
    QCOMPARE(linkLines(), QStringList{"(Connected) " + address});

    // Killed: the supervision gives up and retries every tick.
    rig.device.stop();
    QVERIFY(waitFor([&] { return rig.lastTitle() == kReconnecting; }));
    const int titlesSoFar = rig.titles.size();
    QVERIFY(waitFor([&] { return rig.titles.size() >= titlesSoFar + 3; })); // three more retries
    QCOMPARE(linkLines(), (QStringList{"(Connected) " + address, "(Disconnect) " + address}));

    QVERIFY(rig.device.restart());
    QVERIFY(waitFor([&] { return rig.client.connected; }));
    QCOMPARE(linkLines(), (QStringList{"(Connected) " + address, "(Disconnect) " + address,
                                       "(Connected) " + address}));
    qInstallMessageHandler(previous);
}

void tst_CTcpClient::loginModeClientHasNoHeartbeat()
{
    FakeDevice device;
    QVERIFY(device.start(false));
    device.setReplyOnConnect("<Verify Succeed!>\r\n");
    CTcpClient client(nullptr, fastTimings());
    QSignalSpy ring(&client, &CTcpClient::si_dataReceived);
    client.ip = QStringLiteral("127.0.0.1");
    client.port = device.port();
    client.openLink();
    QVERIFY(waitFor([&] { return client.loginConnected; }));
    QVERIFY(ring.count() > 0 || ring.wait(30000)); // its chunks are handled like any other
    QVERIFY(!client.heartbeatTimer->isActive());
    QVERIFY(!client.supervisionTimer->isActive());
    CBaseHost::waitMs(1000);
    QCOMPARE(device.count("/:HeartBeat;"), 0);
    client.closeLink();
}

// After the supervision reported the link down, its return (by a
// reconnect, or by answers on the same connection) asks once for a fresh
// read of the device; a link that never went down asks for nothing.
void tst_CTcpClient::linkRegainedOncePerOutage_data()
{
    QTest::addColumn<QString>("outage");
    QTest::newRow("device killed and restarted") << QStringLiteral("killed");
    QTest::newRow("device silent, then answering") << QStringLiteral("silent");
    QTest::newRow("no outage") << QString();
}

void tst_CTcpClient::linkRegainedOncePerOutage()
{
    QFETCH(QString, outage);
    LinkRig rig;
    QVERIFY(rig.device.start(false));
    rig.device.answerHeartbeats();
    QSignalSpy regained(&rig.client, &CTcpClient::si_linkRegained);
    QVERIFY(rig.connectLive());
    // While the device answers, every answer restarts the supervision: the
    // heartbeats are what goes on.
    const auto heartbeatsGoOn = [&](int more) {
        const int seen = rig.device.count("/:HeartBeat;");
        return waitFor([&] { return rig.device.count("/:HeartBeat;") >= seen + more; });
    };

    for (int round = 1; round <= 2; ++round) {
        if (outage.isEmpty()) {
            QVERIFY(heartbeatsGoOn(6));
            QCOMPARE(regained.count(), 0);
            continue;
        }
        if (outage == QLatin1String("killed"))
            rig.device.stop();
        else
            rig.device.setSilent(true);
        QVERIFY(waitFor([&] { return !rig.client.connected && rig.client.missCount >= 3; }));
        QCOMPARE(regained.count(), round - 1);
        if (outage == QLatin1String("killed"))
            QVERIFY(rig.device.restart());
        else
            rig.device.setSilent(false);
        QVERIFY(waitFor([&] { return rig.client.connected; }));
        QCOMPARE(regained.count(), round);
        // Answered heartbeats go on: no second read for the same outage.
        QVERIFY(heartbeatsGoOn(3));
        QCOMPARE(regained.count(), round);
    }
}

QTEST_MAIN(tst_CTcpClient)
#include "tst_tcpclient.moc"
