// Cost of the live preview: the four decoders pulling 1920 x 1080 25 fps
// H.264 streams from GStreamer's RTSP server on loopback, the 33 ms frame
// tick showing them in the four preview cells.
//
// Prints, for this process alone (the server runs in its own):
//   cpu        user + system seconds per second of wall time while decoding
//              and showing
//   fps        new pictures each cell actually received per second
//   tick       time of one frame tick (mean and longest)
//   restart    longest GUI-thread block of a decoder restart while streaming
//
// Needs python3-gi and the GStreamer packages of scripts/deps.sh. Run from the
// build tree in a loopback-only namespace:
//   unshare -n sh -c 'ip link set lo up; QT_QPA_PLATFORM=offscreen ./bench/bench_livepreview [seconds]'

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlgpreviewcardsetup.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"
#include "cvideopreviewwidgetmgr.h"
#include "linkstate.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

const char kServerAddress[] = "127.0.0.2";

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void waitWithEvents(int ms)
{
    CBaseHost::waitMs(ms);
}

bool startServer(QProcess &server)
{
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(LUMARION_RTSP_SERVER), QStringLiteral("6868"), QStringLiteral("1920"),
                  QStringLiteral("1080"), QStringLiteral("25"), QLatin1String(kServerAddress)});
    QDeadlineTimer deadline(15000);
    QByteArray out;
    while (!deadline.hasExpired() && server.state() != QProcess::NotRunning) {
        server.waitForReadyRead(100);
        out += server.readAllStandardOutput();
        if (out.contains("ready"))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    const int seconds = argc > 1 ? qMax(5, atoi(argv[1])) : 20;

    QTemporaryDir folder;
    appDir = folder.path();
    appDirNative = QDir::toNativeSeparators(appDir) + QDir::separator();
    QDir(appDir).mkpath(QStringLiteral("Project"));
    currentProjectPath = appDir + QStringLiteral("/Project/vjm0.VJM");
    storageDatabasePath = appDir + QStringLiteral("/Project/kelvor.vjm");
    logDirectory = appDir;
    {
        CDataBaseProject project(currentProjectPath);
        project.execBound(QStringLiteral("CREATE TABLE IF NOT EXISTS CPreviewCardIP (Index_ID INTEGER PRIMARY KEY, "
                                         "IP_Field VCHAR)"));
        project.execBound(QStringLiteral("INSERT INTO CPreviewCardIP (IP_Field) VALUES (?)"),
                          {QLatin1String(kServerAddress)});
        project.close();
    }

    QProcess server;
    if (!startServer(server)) {
        std::fprintf(stderr, "the RTSP server did not start\n");
        return 1;
    }
    // The log lines of the decoders would cost more than the decoding.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    CBaseHost *host = CBaseHost::instance();
    host->deviceAlive = true;
    host->previewCardPresent = true;
    host->connected = true;
    linkConnected = true;

    CVideoPreviewWidget panel;
    panel.createItems();
    panel.resize(1100, 200);
    panel.show();
    auto *dialog = new CDlgPreviewCardSetUp;
    dialog->setPreviewPanel(&panel);

    // Every cell live before measuring.
    QDeadlineTimer warmUp(30000);
    auto allLive = [&] {
        for (int k = 0; k < 4; ++k) {
            if (!dialog->shared().frameSlots.at(k).frameReady.load())
                return false;
        }
        return true;
    };
    while (!allLive() && !warmUp.hasExpired())
        waitWithEvents(100);
    if (!allLive()) {
        std::fprintf(stderr, "the streams did not come up\n");
        return 1;
    }
    waitWithEvents(2000);

    // New pictures per cell: the slot's shown picture changes key when the
    // tick took a new one.
    qint64 lastKey[4] = {};
    int newPictures[4] = {};
    QTimer counter;
    QObject::connect(&counter, &QTimer::timeout, [&] {
        for (int k = 0; k < 4; ++k) {
            const qint64 key = dialog->shared().frameSlots.at(k).shownPicture.cacheKey();
            if (key != lastKey[k]) {
                lastKey[k] = key;
                ++newPictures[k];
            }
        }
    });
    counter.start(5);

    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    waitWithEvents(seconds * 1000);
    const double cpu = (cpuSeconds() - cpuStart) / (double(wall.elapsed()) / 1000.0);
    const double elapsed = double(wall.elapsed()) / 1000.0;
    counter.stop();

    // The tick alone, as the timer runs it.
    QElapsedTimer tick;
    qint64 tickTotalNs = 0;
    qint64 tickLongestNs = 0;
    const int ticks = 300;
    for (int i = 0; i < ticks; ++i) {
        tick.start();
        dialog->func_UpdataFullVideo_Timer();
        const qint64 ns = tick.nsecsElapsed();
        tickTotalNs += ns;
        tickLongestNs = qMax(tickLongestNs, ns);
        waitWithEvents(33);
    }

    // A restart joins the four streaming decoders on the GUI thread.
    qint64 restartLongestMs = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer block;
        block.start();
        dialog->restartDecodeThreads(false);
        restartLongestMs = qMax(restartLongestMs, block.elapsed());
        QDeadlineTimer again(30000);
        while (!allLive() && !again.hasExpired())
            waitWithEvents(100);
        waitWithEvents(1000);
    }

    std::printf("streams: 4 x 1920x1080 25 fps H.264, %.1f s measured\n", elapsed);
    std::printf("cpu: %.2f s of CPU per s of wall time (%.0f %% of one core)\n", cpu, cpu * 100);
    for (int k = 0; k < 4; ++k)
        std::printf("fps cell %d: %.1f\n", k, newPictures[k] / elapsed);
    std::printf("tick: mean %.2f ms, longest %.2f ms (%d ticks)\n", tickTotalNs / 1e6 / ticks, tickLongestNs / 1e6,
                ticks);
    std::printf("restart: longest GUI block %lld ms (5 restarts)\n", static_cast<long long>(restartLongestMs));

    delete dialog;
    host->connected = false;
    server.closeWriteChannel();
    if (!server.waitForFinished(3000))
        server.kill();
    return 0;
}
