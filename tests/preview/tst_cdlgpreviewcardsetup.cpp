// The preview card dialog with the fake device on the control link, a fake
// card on loopback port 6666 and Debian's RTSP server: the card address and
// its table, the split, the decoder restarts and the card's own network.

#include "previewfixture.h"

#include "applog.h"

#include <QFile>
#include <QMutex>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QMutexLocker>
#include <QPointer>

#include "../mainwindow/modalcloser.h"
#include "cdlgpreviewcardsetup.h"
#include "citemopenwindow.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"
#include "linkstate.h"
#include "mainwindowaccess.h"
#include "rtsptestserver.h"
#include "sqlitefilehold.h"
#include "walldisplaystate.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>
#include <optional>

namespace {

// The card's network port: records what arrives, with the time, and answers
// when told.
class FakeCard : public QObject
{
public:
    bool listen() { return m_server.listen(QHostAddress::LocalHost, CDlgPreviewCardSetUp::kCardPort); }
    FakeCard()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                m_socket = socket;
                QObject::connect(socket, &QTcpSocket::readyRead, this,
                                 [this, socket] { received += socket->readAll(); });
            }
        });
    }
    void send(const QByteArray &bytes)
    {
        if (m_socket)
            m_socket->write(bytes);
    }
    void closeConnection()
    {
        if (m_socket)
            m_socket->close();
    }
    int connections = 0;
    QByteArray received;

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
};

// Collects the application log lines that contain a text. The stream
// decoders log from their own threads, so the list is shared under a lock.
QStringList g_log;
QMutex g_logLock;
QtMessageHandler g_previousHandler = nullptr;
// While a stream's name is set here, the decoder thread that logs that
// stream's failure waits, before the line is kept, until g_released (at
// most a minute): the end of its read is held up until the test lets go.
QString g_holdFailureOf;
std::atomic<bool> g_released{false};
void collectLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QString held;
    {
        QMutexLocker lock(&g_logLock);
        held = g_holdFailureOf;
    }
    if (!held.isEmpty() && message.contains(QLatin1String("Preview stream")) && message.contains(held)
        && message.contains(QLatin1String("fails:"))) {
        QElapsedTimer waited;
        waited.start();
        while (!g_released && waited.elapsed() < 60000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    {
        QMutexLocker lock(&g_logLock);
        g_log.append(message);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

const char kUnplugged[] = "The network cable was unplugged.";

int unpluggedLines()
{
    QMutexLocker lock(&g_logLock);
    int count = 0;
    for (const QString &line : qAsConst(g_log))
        count += line.contains(QLatin1String(kUnplugged)) ? 1 : 0;
    return count;
}

void openGates(bool open)
{
    CBaseHost *host = CBaseHost::instance();
    host->deviceAlive = open;
    host->previewCardPresent = open;
    host->connected = open;
    linkConnected = open;
}

} // namespace

class tst_CDlgPreviewCardSetUp : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PreviewFixture> f;
    std::unique_ptr<CVideoPreviewWidget> panel;
    std::unique_ptr<CDlgPreviewCardSetUp> dialog;

    template <typename T>
    T *child(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }

    void build()
    {
        panel.reset(new CVideoPreviewWidget);
        panel->createItems();
        dialog.reset(new CDlgPreviewCardSetUp);
        dialog->setPreviewPanel(panel.get());
        // As the main window does once the port scan found the card.
        dialog->setPanelShown(true);
        dialog->setWaitPercent(5);
    }

    // Waits until the first cell shows a picture it had not shown before.
    bool firstCellShowsANewPicture()
    {
        const qint64 before = panel->items.at(0)->lastFrame.cacheKey();
        return QTest::qWaitFor([&] { return panel->items.at(0)->lastFrame.cacheKey() != before; }, 60000);
    }

    void typeCardIP(const QStringList &parts)
    {
        const char *names[] = {"PreviewCardIP_1", "PreviewCardIP_2", "PreviewCardIP_3", "PreviewCardIP_4"};
        for (int i = 0; i < 4; ++i)
            child<QLineEdit>(names[i])->setText(parts.value(i));
    }

    QStringList shownCardIP() const
    {
        QStringList parts;
        for (const char *name : {"PreviewCardIP_1", "PreviewCardIP_2", "PreviewCardIP_3", "PreviewCardIP_4"})
            parts << child<QLineEdit>(name)->text();
        return parts;
    }

    // The dialog opened for a preview card, its link to the fake card up,
    // its six queries sent and the card's MAC reply enabling the group.
    void openForCard(FakeCard &card)
    {
        QVERIFY(card.listen());
        dialog->openSetup(2);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isCardLinked(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(card.received.contains("<^HSResolution>"), 30000);
        card.send("<HSHAR:00:11:22:AA:BB:CC>\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(child<QGroupBox>("groupBox_2")->isEnabled(), 30000);
        card.received.clear();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        g_previousHandler = qInstallMessageHandler(collectLog);
    }
    void init()
    {
        f.reset(new PreviewFixture);
        QVERIFY(f->build());
        QMutexLocker lock(&g_logLock);
        g_log.clear();
    }
    void cleanup()
    {
        dialog.reset();
        panel.reset();
        openGates(false);
        MainWindowAccess::setPreviewLive(false);
        WallDisplayState::instance()->setPreviewHdmiModel(-2);
        f.reset();
    }

    void storedAddressIsShown_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no row") << QStringList{} << QStringList{"192", "168", "1", "191"};
        QTest::newRow("last row wins") << QStringList{"127.0.0.2", "127.0.0.3"} << QStringList{"127", "0", "0", "3"};
        QTest::newRow("not an address") << QStringList{"1.2.3"} << QStringList{"192", "168", "1", "191"};
    }
    void storedAddressIsShown()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, shown);
        QVERIFY(PreviewFixture::exec("DELETE FROM CPreviewCardIP"));
        for (const QString &row : rows)
            QVERIFY(PreviewFixture::exec("INSERT INTO CPreviewCardIP (IP_Field) VALUES (?)", {row}));
        build();
        QCOMPARE(shownCardIP(), shown);
        QCOMPARE(dialog->decoders().size(), 4);
        QCOMPARE(dialog->decoders().at(3)->streamName, QStringLiteral("stream1"));
    }

    // Apply with the link up: the split and channel queries go through the
    // senders (echoed), the address straight onto the socket (not echoed),
    // the table holds one row, and the card link opens on port 6666.
    void applySendsStoresAndConnects_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected") << true;
        QTest::newRow("disconnected") << false;
    }
    void applySendsStoresAndConnects()
    {
        QFETCH(bool, connected);
        QVERIFY(f->linkUp());
        CBaseHost::instance()->connected = connected;
        FakeCard card;
        QVERIFY(card.listen());
        build();
        QSignalSpy echoed(CBaseHost::instance(), &CBaseHost::si_setMonitorSendCommand);
        dialog->openSetup(1); // not a preview card: no card link yet
        typeCardIP({"127", "0", "0", "1"});
        // The address fields are enabled for a preview-card peer only.
        dialog->on_btn_Application_6_clicked();

        const QByteArray queries = "<^ViewSplit><^Max_Chan>";
        QVERIFY(f->device->waitForReceived(queries));
        QTRY_COMPARE_WITH_TIMEOUT(card.connections, 1, 30000);
        if (connected) {
            QVERIFY(f->device->waitForReceived("<#ViewIP127.0.0.1>"));
            QCOMPARE(f->device->receivedCommands(), queries + "<#ViewIP127.0.0.1>");
        } else {
            QTest::qWait(100);
            QCOMPARE(f->device->receivedCommands(), queries);
        }
        QStringList texts;
        for (const QList<QVariant> &args : echoed)
            texts << args.first().toString();
        QCOMPARE(texts, (QStringList{"<^ViewSplit>", "<^Max_Chan>"}));
        QCOMPARE(PreviewFixture::rows("SELECT IP_Field FROM CPreviewCardIP"), (QList<QStringList>{{"127.0.0.1"}}));
        QCOMPARE(dialog->cardIP(), QStringLiteral("127.0.0.1"));
        QVERIFY(child<QGroupBox>("groupBox_2")->isEnabled());
    }

    void applyRefusesAnAddressThatIsNotFourNumbers()
    {
        QVERIFY(f->linkUp());
        CBaseHost::instance()->connected = true;
        build();
        dialog->openSetup(1);
        ModalCloser closer;
        typeCardIP({"300", "0", "0", "1"});
        dialog->on_btn_Application_6_clicked();
        QCOMPARE(closer.texts, QStringList{dialog->tr("请检查Ip设置")});
        QCOMPARE(closer.titles, QStringList{QStringLiteral("Warning")});
        QTest::qWait(100);
        QCOMPARE(f->device->receivedCommands(), QByteArray());
        QCOMPARE(PreviewFixture::rows("SELECT IP_Field FROM CPreviewCardIP"), (QList<QStringList>{{"127.0.0.1"}}));
    }

    // Built by the main window, the dialog may meet its form long after the
    // project was read and the device reported: whenever the form comes, it
    // shows the address read at construction or reported since, and building
    // it sends nothing (its split box is filled and set while set up).
    void formBuiltOnFirstUseShowsWhatCameWhileHidden_data()
    {
        QTest::addColumn<int>("timing");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QStringList>("shown");
        for (const FormTiming timing : {FormTiming::Now, FormTiming::OnFirstUse}) {
            const QByteArray name = timing == FormTiming::Now ? "now" : "on first use";
            QTest::newRow(name + ", stored address") << int(timing) << QString() << QStringList{"127", "0", "0", "3"};
            QTest::newRow(name + ", reported address")
                << int(timing) << QStringLiteral("127.0.0.4") << QStringList{"127", "0", "0", "4"};
            QTest::newRow(name + ", refused report")
                << int(timing) << QStringLiteral("127.0.0.4; x") << QStringList{"127", "0", "0", "3"};
        }
    }
    void formBuiltOnFirstUseShowsWhatCameWhileHidden()
    {
        QFETCH(int, timing);
        QFETCH(QString, reported);
        QFETCH(QStringList, shown);
        QVERIFY(f->linkUp());
        CBaseHost::instance()->connected = true;
        WallDisplayState::instance()->setPreviewHdmiModel(0);
        QVERIFY(PreviewFixture::exec("DELETE FROM CPreviewCardIP"));
        QVERIFY(PreviewFixture::exec("INSERT INTO CPreviewCardIP (IP_Field) VALUES ('127.0.0.3')"));
        panel.reset(new CVideoPreviewWidget);
        panel->createItems();
        dialog.reset(new CDlgPreviewCardSetUp(nullptr, FormTiming(timing)));
        dialog->setPreviewPanel(panel.get());
        dialog->setWaitPercent(5);
        // The table changes under the hidden dialog: the form must not read it.
        QVERIFY(PreviewFixture::exec("UPDATE CPreviewCardIP SET IP_Field = '127.0.0.9'"));

        // What reaches the hidden dialog: a reported address, the device's
        // split and channel count, a language change.
        if (!reported.isEmpty())
            dialog->setCardIP(reported);
        dialog->setPreviewSplit(1);
        dialog->setMaxChannel(16);
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(dialog.get(), &languageChange);
        QCOMPARE(dialog->decoders().size(), 4);
        QCOMPARE(dialog->cardIP(), shown.join(QLatin1Char('.')));
        QCOMPARE(dialog->findChildren<QWidget *>().isEmpty(), FormTiming(timing) == FormTiming::OnFirstUse);

        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(shownCardIP(), shown);
        QVERIFY(child<QLineEdit>("port2")->isReadOnly());
        QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
        auto *combo = child<QComboBox>("comboBox_PreviewType");
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->itemText(1), QStringLiteral("Auto"));
        QCOMPARE(dialog->previewSplit(), 3);
        QCOMPARE(dialog->maxChannel(), 16);
        // The opening, not the build, picks the device's split, silently.
        dialog->openSetup(1);
        QCOMPARE(combo->currentIndex(), 2);
        QTest::qWait(50);
        QCOMPARE(f->device->receivedCommands(), QByteArray());
        QCOMPARE(PreviewFixture::rows("SELECT IP_Field FROM CPreviewCardIP"), (QList<QStringList>{{"127.0.0.9"}}));
    }

    // A save that fails rolls back: the table keeps its row, the file stays
    // as it was, the user is told what failed and why, and the card link is
    // not opened as after a save that worked.
    void failedWriteKeepsTheOldRow_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("failed"); // what failed, in the dialog's words
        QTest::addColumn<QString>("why");
        const QString notice = QStringLiteral("\nThe change was not stored in the project: ");
        QTest::newRow("the row refused") << "trigger" << "保存失败—— 写入失败" << notice + "the database reported: refused";
        QTest::newRow("read-only project") << "kept" << "保存失败——重置数据库失败" << notice + "it was opened read-only.";
        // Both statements run; another program reading the file refuses the
        // commit that would store them.
        QTest::newRow("the commit refused")
            << "reading" << "保存失败—— 写入失败" << notice + "the project file is in use by another program.";
    }
    void failedWriteKeepsTheOldRow()
    {
        QFETCH(QString, cause);
        QFETCH(QString, failed);
        QFETCH(QString, why);
        if (cause == QLatin1String("trigger"))
            QVERIFY(PreviewFixture::exec("CREATE TRIGGER refuse BEFORE INSERT ON CPreviewCardIP BEGIN "
                                         "SELECT RAISE(ABORT, 'refused'); END"));
        build();
        dialog->openSetup(1);
        std::optional<SqliteFileHold> hold;
        const auto release = [&] {
            hold.reset();
            CDataBaseProject::setReadOnlyProject(QString());
        };
        const auto releaseOnFailure = qScopeGuard(release);
        if (cause == QLatin1String("kept")) {
            CDataBaseProject::setReadOnlyProject(currentProjectPath);
        } else if (cause == QLatin1String("reading")) {
            hold.emplace(currentProjectPath, SqliteFileHold::Reading);
            QVERIFY(hold->isHeld());
        }
        QByteArray before;
        {
            QFile file(currentProjectPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }

        ModalCloser closer;
        typeCardIP({"127", "0", "0", "5"});
        dialog->on_btn_Application_6_clicked();
        // What failed, then why; the link a saved address opens is not opened.
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts.first().startsWith(dialog->tr(failed.toUtf8().constData()) + why), qPrintable(closer.texts.first()));
        QVERIFY(dialog->findChildren<QTcpSocket *>().isEmpty());
        QFile file(currentProjectPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == before);
        release();
        QCOMPARE(PreviewFixture::rows("SELECT IP_Field FROM CPreviewCardIP"), (QList<QStringList>{{"127.0.0.1"}}));
    }

    void splitChoiceSendsItsCommand_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("empty item") << 0 << QByteArray();
        QTest::newRow("Auto") << 1 << QByteArray("<#LoopAuto>");
        QTest::newRow("Sixteen") << 2 << QByteArray("<#LoopSplit0>");
        QTest::newRow("ThirtySix") << 4 << QByteArray("<#LoopSplit2>");
    }
    void splitChoiceSendsItsCommand()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, sent);
        QVERIFY(f->linkUp());
        WallDisplayState::instance()->setPreviewHdmiModel(0); // opens on item 2
        build();
        dialog->openSetup(1);
        auto *combo = child<QComboBox>("comboBox_PreviewType");
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(combo->itemText(4), QStringLiteral("ThirtySixScreen"));
        combo->setCurrentIndex(index == 2 ? 0 : index);
        if (index == 2)
            combo->setCurrentIndex(2);
        if (!sent.isEmpty())
            QVERIFY(f->device->waitForReceived(sent));
        QTest::qWait(50);
        QCOMPARE(f->device->receivedCommands(), sent);
    }

    // A reported address: only four numbers are taken; another one restarts
    // the decoders exactly once (their deliberate end must not restart them
    // again), and the table is not written.
    void reportedAddressRestartsTheDecodersOnce()
    {
        RtspTestServer server;
        QVERIFY(server.start(322, 240, 25, {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}));
        QVERIFY(PreviewFixture::exec("UPDATE CPreviewCardIP SET IP_Field = '127.0.0.3'"));
        openGates(true);
        build();
        QVERIFY2(QTest::qWaitFor([&] { return server.everyStreamSetUpSince(); }, 60000),
                 qPrintable(server.setupsText()));
        QVERIFY(firstCellShowsANewPicture());
        // A restart replaces the four decoders; a busy machine may make a
        // decoder open its stream more than once, which is no restart.
        const auto watch = [this] {
            QList<QPointer<MyThread>> decoders;
            for (MyThread *decoder : dialog->decoders())
                decoders << decoder;
            return decoders;
        };
        const auto running = [this](const QList<QPointer<MyThread>> &watched) {
            QList<MyThread *> decoders;
            for (const QPointer<MyThread> &decoder : watched)
                decoders << decoder.data();
            return decoders == dialog->decoders();
        };
        const QList<QPointer<MyThread>> first = watch();
        const QVector<int> before = server.sessionCounts();

        dialog->setCardIP(QStringLiteral("127.0.0.2; drop"));
        dialog->setCardIP(QStringLiteral("127.0.0.3"));
        QCOMPARE(dialog->cardIP(), QStringLiteral("127.0.0.3"));
        QVERIFY(running(first));
        dialog->setCardIP(QStringLiteral("127.0.0.2"));
        QCOMPARE(shownCardIP(), (QStringList{"127", "0", "0", "2"}));
        QVERIFY(QTest::qWaitFor([&] { return !running(first); }, 30000));
        const QList<QPointer<MyThread>> second = watch();
        QVERIFY2(QTest::qWaitFor([&] { return server.everyStreamSetUpSince(before); }, 60000),
                 qPrintable(server.setupsText()));
        QTest::qWait(1500);
        QVERIFY(running(second));
        QCOMPARE(unpluggedLines(), 0);
        QCOMPARE(PreviewFixture::rows("SELECT IP_Field FROM CPreviewCardIP"), (QList<QStringList>{{"127.0.0.3"}}));
    }

    // The one real-time check of a stalled stream: the decoders give up on
    // their second empty read (3 s each), the tick restarts all four, and the
    // GUI thread keeps serving events all the while: an event posted to it
    // while the first stream's decoder sits in its second stalled read is
    // handled before that read ends (a GUI thread that waited on a stalled
    // decoder would handle it only afterwards).
    void frozenServerIsNoticedAndTheDecodersRestart()
    {
        RtspTestServer server;
        QVERIFY(server.start(322, 240));
        QVERIFY(PreviewFixture::exec("UPDATE CPreviewCardIP SET IP_Field = ?", {QLatin1String(RtspTestServer::kAddress)}));
        openGates(true);
        build();
        QVERIFY(firstCellShowsANewPicture());
        QVERIFY2(QTest::qWaitFor([&] { return server.everyStreamSetUpSince(); }, 60000),
                 qPrintable(server.setupsText()));
        const QVector<int> sessions = server.sessionCounts();
        MyThread *const stalled = dialog->decoders().first();
        const QString stalledStream = stalled->streamName;
        // The decoder's line once that read is over.
        const auto secondReadEnded = [&] {
            QMutexLocker lock(&g_logLock);
            for (const QString &line : qAsConst(g_log)) {
                if (line.contains(QLatin1String("Preview stream")) && line.contains(stalledStream)
                    && line.contains(QLatin1String("fails:")))
                    return true;
            }
            return false;
        };

        // A thread of its own posts the event: the slot's picture stops
        // being live when the first stalled read ends, and the second read
        // begins. The end of that read waits for the event (a GUI thread
        // that waits on the decoder never takes it, and the read ends a
        // minute later): however late a busy machine lets the GUI thread
        // run, the order is the product's own.
        std::atomic<int> handled{0}; // 0 not yet, 1 during the read, 2 after it
        g_released = false;
        {
            QMutexLocker lock(&g_logLock);
            g_holdFailureOf = stalledStream;
        }
        const auto release = qScopeGuard([] {
            g_released = true;
            QMutexLocker lock(&g_logLock);
            g_holdFailureOf.clear();
        });
        QObject receiver;
        std::atomic<bool> watching{true};
        std::thread watcher([&] {
            const PreviewFrameSlot &slot = dialog->shared().frameSlots.at(0);
            while (watching && slot.frameReady)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!watching)
                return;
            QMetaObject::invokeMethod(&receiver, [&] {
                const bool reading = dialog->decoders().first() == stalled && !secondReadEnded();
                handled = reading ? 1 : 2;
                g_released = true;
            }, Qt::QueuedConnection);
        });
        const auto stopWatching = qScopeGuard([&] {
            watching = false;
            watcher.join();
        });
        server.freeze();
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(unpluggedLines() > 0, 60000);
        const qint64 noticedMs = clock.elapsed();
        server.thaw();
        QVERIFY2(QTest::qWaitFor([&] { return server.everyStreamSetUpSince(sessions); }, 60000),
                 qPrintable(server.setupsText()));
        // Noticed on the second empty read, not on the first.
        QVERIFY2(noticedMs >= 2 * MyThread::kReadDeadlineMs - 300, qPrintable(QString::number(noticedMs)));
        QTRY_VERIFY_WITH_TIMEOUT(handled != 0, 60000);
        QVERIFY2(handled == 1, "the GUI thread took the event only once the stalled read had ended");
        for (int stream = 1; stream <= 4; ++stream)
            QVERIFY(server.sessionCount(stream) >= 2);
    }

    // The card's streams go away (the server stopped) and come back: each
    // stream's failure is logged once, with its reason, however often it is
    // tried meanwhile, and once more when it is back, with the retries in
    // between. The real log, kept small, holds no more than that.
    void failingStreamIsLoggedOnceAndOnceWhenBack()
    {
        QTemporaryDir logs;
        QVERIFY(logs.isValid());
        const QString previousLogDirectory = logDirectory;
        logDirectory = logs.path();
        LogLimits limits;
        limits.dailyLogBytes = 16 * 1024;
        setLogLimits(limits);
        const QtMessageHandler chained = g_previousHandler;
        g_previousHandler = messageHandler;
        const auto restoreLog = qScopeGuard([&] {
            g_previousHandler = chained;
            setLogLimits(LogLimits());
            logDirectory = previousLogDirectory;
        });
        // Under load a stream may fail to open before the server goes and
        // come back on a retry: that is logged too, so only the lines after
        // a mark are counted, and a failure shows every stream line seen.
        const auto lines = [](const QString &text, int from = 0) {
            QMutexLocker lock(&g_logLock);
            QStringList found;
            for (int i = from; i < g_log.size(); ++i) {
                if (g_log.at(i).contains(text))
                    found << g_log.at(i);
            }
            return found;
        };
        const auto mark = [] {
            QMutexLocker lock(&g_logLock);
            return g_log.size();
        };
        const auto seen = [&] { return lines(QStringLiteral("Preview stream ")).join(QLatin1Char('\n')); };
        const QString address = QLatin1String(RtspTestServer::kAddress);

        RtspTestServer server;
        QVERIFY(server.start(322, 240));
        QVERIFY(PreviewFixture::exec("UPDATE CPreviewCardIP SET IP_Field = ?", {address}));
        openGates(true);
        build();
        QVERIFY(firstCellShowsANewPicture());

        const int stopped = mark();
        server.stop();
        // At 100 ms a try, twenty tries of every stream.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (MyThread *decoder : dialog->decoders()) {
                    if (decoder->attempts() < 20)
                        return false;
                }
                return true;
            }(),
            60000);
        for (int stream = 1; stream <= 4; ++stream) {
            const QString url = QStringLiteral("rtsp://%1:6868/stream%2").arg(address).arg(stream);
            const QStringList failed = lines(QStringLiteral("Preview stream %1 fails: ").arg(url), stopped);
            QVERIFY2(failed.size() == 1, qPrintable(seen()));
            QVERIFY2(!failed.first().section(QLatin1String("fails: "), 1).trimmed().isEmpty(), qPrintable(failed.first()));
        }

        const int restarted = mark();
        QVERIFY(server.start(322, 240));
        for (int stream = 1; stream <= 4; ++stream) {
            const QString back = QStringLiteral("Preview stream rtsp://%1:6868/stream%2 is back after ").arg(address).arg(stream);
            QTRY_VERIFY2_WITH_TIMEOUT(lines(back, restarted).size() == 1, qPrintable(seen()), 60000);
            const int retries = lines(back, restarted).first().section(back, 1).section(QLatin1Char(' '), 0, 0).toInt();
            QVERIFY2(retries >= 19, qPrintable(seen()));
        }
        QVERIFY(firstCellShowsANewPicture());

        QFile log(QDir(logs.path()).filePath(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + ".log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray written = log.readAll();
        QVERIFY2(!written.contains("reached its limit"), qPrintable(QString::number(written.size())));
        QVERIFY2(written.count(" fails: ") == lines(QStringLiteral(" fails: ")).size(), qPrintable(seen()));
        QVERIFY2(written.count(" is back after ") == lines(QStringLiteral(" is back after ")).size(), qPrintable(seen()));
    }

    // A stored picture reaches its cell and both sinks as it arrives, with
    // the tick stopped, and only once: the ticks after it pass nothing on
    // again. All of them share the slot's picture. A picture whose arrival
    // found the link down comes with the next tick.
    void picturesAreHandedOnAtTheirArrivalAndOnce()
    {
        openGates(true);
        panel.reset(new CVideoPreviewWidget);
        panel->createItems();
        dialog.reset(new CDlgPreviewCardSetUp);
        dialog->setPreviewPanel(panel.get());
        QList<QPair<qint64, int>> wall;
        QList<QPair<qint64, int>> matrix;
        dialog->setFrameSinks([&](const QImage &picture, int input) { wall.append({picture.cacheKey(), input}); },
                              [&](const QImage &picture, int input) { matrix.append({picture.cacheKey(), input}); });
        for (QTimer *timer : dialog->findChildren<QTimer *>()) {
            if (timer->interval() == CDlgPreviewCardSetUp::kFrameTickMs)
                timer->stop();
        }
        CVideoPreviewItem *cell = panel->items.at(1);
        cell->inputPort = 7;
        PreviewFrameSlot &slot = dialog->shared().frameSlots.at(1);
        slot.frameReady = true;
        QImage red(32, 18, QImage::Format_RGB888);
        red.fill(Qt::red);

        dialog->putFrame(red, QStringLiteral("stream3"));
        QTRY_COMPARE_WITH_TIMEOUT(wall.size(), 1, 30000);
        const qint64 key = slot.picture.cacheKey();
        QCOMPARE(cell->lastFrame.cacheKey(), key);
        QCOMPARE(cell->lastFrame.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(wall, (QList<QPair<qint64, int>>{{key, 7}}));
        QCOMPARE(matrix, wall);
        for (int tick = 0; tick < 3; ++tick)
            dialog->func_UpdataFullVideo_Timer();
        QCOMPARE(wall.size(), 1);
        QCOMPARE(matrix.size(), 1);

        QImage blue(32, 18, QImage::Format_RGB888);
        blue.fill(Qt::blue);
        CBaseHost::instance()->connected = false;
        dialog->putFrame(blue, QStringLiteral("stream3"));
        QCoreApplication::sendPostedEvents(dialog.get());
        QCOMPARE(wall.size(), 1);
        CBaseHost::instance()->connected = true;
        dialog->func_UpdataFullVideo_Timer();
        QCOMPARE(wall.size(), 2);
        QCOMPARE(matrix.size(), 2);
        QCOMPARE(cell->lastFrame.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(cell->lastFrame.cacheKey(), wall.last().first);
    }

    // Card gone: the watchdog blanks the windows of every wall that has a
    // manager (a wall without one is skipped) and restarts the movies.
    void watchdogBlanksThePicturesOnceTheCardIsGone()
    {
        QVERIFY(f->linkUp());
        build();
        CItemOpenWindowMgr *wall3 = f->windows.createWindowMgr(3);
        auto *window = new CItemOpenWindow;
        window->setInputPort(4);
        window->setPreviewEnabled(true);
        wall3->addWindow(window);
        QImage frame(8, 8, QImage::Format_RGB888);
        frame.fill(Qt::red);
        for (CVideoPreviewItem *cell : panel->items)
            cell->showFrame(frame);

        QTRY_VERIFY_WITH_TIMEOUT(!window->isPreviewEnabled(), 60000);
        for (CVideoPreviewItem *cell : panel->items)
            QVERIFY(cell->loadMovie());
        wall3->removeWindow(window);
        delete window;
    }

    // ---- the card's own network link ----

    void cardQueriesGoOutInOrderAndRepliesFillTheFields()
    {
        FakeCard card;
        QVERIFY(card.listen());
        build();
        dialog->openSetup(2);
        // When the console wrote each query: the card link writes and
        // flushes each one at once. (Between two arrivals the gap shrinks
        // when the first one arrives late.)
        QElapsedTimer clock;
        clock.start();
        QList<qint64> written;
        const QList<QTcpSocket *> links = dialog->findChildren<QTcpSocket *>();
        QVERIFY(!links.isEmpty());
        connect(links.last(), &QTcpSocket::bytesWritten, this, [&] { written << clock.elapsed(); });
        QTRY_VERIFY_WITH_TIMEOUT(card.received.contains("<^HSResolution>"), 60000);
        QCOMPARE(card.received, QByteArray("<^HSSPORT><^HSSIPR><^HSSUBR><^HSGAR><^HSSHAR><^HSResolution>"));
        // The card link's pauses are real: 300 ms after the first, 200 ms apart.
        QStringList times;
        for (qint64 at : qAsConst(written))
            times << QString::number(at - written.value(0));
        QVERIFY2(written.size() == 6, qPrintable(QStringLiteral("written at ") + times.join(QStringLiteral(", "))));
        for (int i = 1; i < written.size(); ++i) {
            QVERIFY2(written.at(i) - written.at(i - 1) >= (i == 1 ? 290 : 190),
                     qPrintable(QStringLiteral("query %1; written at %2 ms").arg(i + 1).arg(times.join(", "))));
        }

        card.send("<HSIPR:10.1.1.5>\r\n<HSUBR:255.255.0.0>\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>("ip2")->text(), QStringLiteral("10.1.1.5"), 30000);
        QCOMPARE(child<QLineEdit>("mask2")->text(), QStringLiteral("255.255.0.0"));
        QVERIFY(!child<QGroupBox>("groupBox_2")->isEnabled());
        card.send("<HGAR:10.1.1.1>\r\n<HSPORT:6666>\r\n<HSHAR:00:11:22:AA:BB:CC>\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>("mac2")->text(), QStringLiteral("00:11:22:AA:BB:CC"), 30000);
        QCOMPARE(child<QLineEdit>("gateway2")->text(), QStringLiteral("10.1.1.1"));
        QCOMPARE(child<QLineEdit>("port2")->text(), QStringLiteral("6666"));
        QVERIFY(child<QGroupBox>("groupBox_2")->isEnabled());
    }

    void applyOfTheCardNetworkChecksEveryEditedField_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("all good") << "10.0.9.7" << "10.0.9.1" << "255.255.255.0"
                                  << QByteArray("<#HSSIPR10.0.9.7><#HSGAR10.0.9.1><#HSSUBR255.255.255.0>") << "";
        QTest::newRow("two dots") << "10.0.9" << "" << "" << QByteArray() << "请检查Ip设置";
        QTest::newRow("empty address") << "" << "" << "" << QByteArray() << "请检查Ip设置";
        QTest::newRow("bad gateway after a good address")
            << "10.0.9.7" << "10.0.9" << "255.255.255.0" << QByteArray("<#HSSIPR10.0.9.7>") << "请检查网关设置";
        QTest::newRow("mask with a hole") << "" << "" << "255.0.255.0" << QByteArray() << "请输入规范的子网掩码";
    }
    void applyOfTheCardNetworkChecksEveryEditedField()
    {
        QFETCH(QString, ip);
        QFETCH(QString, gateway);
        QFETCH(QString, mask);
        QFETCH(QByteArray, sent);
        QFETCH(QString, refusal);
        FakeCard card;
        build();
        openForCard(card);
        const struct
        {
            const char *name;
            QString text;
        } edits[] = {{"ip2", ip}, {"gateway2", gateway}, {"mask2", mask}};
        for (const auto &edit : edits) {
            // Only what the user types counts as edited ("" for the empty address).
            if (!edit.text.isEmpty() || (QLatin1String(edit.name) == QLatin1String("ip2") && refusal == "请检查Ip设置")) {
                auto *field = child<QLineEdit>(edit.name);
                field->clear();
                QTest::keyClicks(field, edit.text);
                if (edit.text.isEmpty())
                    emit field->textEdited(QString());
            }
        }
        ModalCloser closer;
        child<QPushButton>("btnApply2")->click();
        if (!sent.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(card.received, sent, 30000);
        QTest::qWait(100);
        QCOMPARE(card.received, sent);
        if (refusal.isEmpty()) {
            QVERIFY(closer.texts.isEmpty());
        } else {
            QCOMPARE(closer.texts, QStringList{dialog->tr(refusal.toUtf8().constData())});
            QCOMPARE(child<QLabel>("label_Tip")->text(), QString());
        }
    }

    void restoreDefaultThenApplySendsOnlyTheReset()
    {
        FakeCard card;
        build();
        openForCard(card);
        child<QPushButton>("btnIPSettingDefault2")->click();
        QCOMPARE(child<QLineEdit>("ip2")->text(), QStringLiteral("192.168.1.191"));
        QCOMPARE(child<QLineEdit>("mask2")->text(), QStringLiteral("255.255.255.0"));
        ModalCloser closer;
        child<QPushButton>("btnApply2")->click();
        QTRY_COMPARE_WITH_TIMEOUT(card.received, QByteArray("<#HSNETDEFAULT>"), 30000);
        QCOMPARE(card.received.size(), 15);
        QCOMPARE(closer.texts, QStringList{dialog->tr("预览卡已经重置，请重新启动设备")});
    }

    void applyAfterTheCardClosedShowsNoSuccess()
    {
        FakeCard card;
        build();
        openForCard(card);
        card.closeConnection();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isCardLinked(), 30000);
        QTest::keyClicks(child<QLineEdit>("ip2"), QStringLiteral("10.0.0.9"));
        child<QPushButton>("btnApply2")->click();
        QCOMPARE(child<QLabel>("label_Tip")->text(), QString());
    }
};

QTEST_MAIN(tst_CDlgPreviewCardSetUp)
#include "tst_cdlgpreviewcardsetup.moc"
