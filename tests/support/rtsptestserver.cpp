/*
 * Runs a Python GStreamer RTSP server as a child process and parses its standard output line by
 * line: a "ready" line marks that it listens, and each "setup …" line is kept as the record of one
 * SETUP answered. start retries startOnce while the server's standard error reports "cannot
 * listen". startOnce launches the process and polls until it is ready, it ends, or a 120 s
 * deadline passes. The counting methods read that record per /streamN. freeze and thaw stop and
 * resume the process by signal, and stop thaws it first so a frozen server can still end.
 */
#include "rtsptestserver.h"

#include <QDeadlineTimer>
#include <QtTest>

#include <cstdio>

#include <signal.h>

RtspTestServer::RtspTestServer(QObject *parent)
    : QObject(parent)
{
    // readLines is also called from startOnce's polling loop and from setups(); m_pending carries
    // an unfinished line from one call to the next.
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &RtspTestServer::readLines);
    connect(&m_process, &QProcess::readyReadStandardError, this, &RtspTestServer::readErrors);
}

RtspTestServer::~RtspTestServer()
{
    stop();
}

bool RtspTestServer::start(int width, int height, int fps, const QStringList &addresses, quint16 port)
{
    // A server still running from an earlier start is ended first, so only one process ever holds
    // the port.
    stop();
    const QString script = QStringLiteral(LUMARION_SUPPORT_DIR "/rtspserver.py");
    const QStringList arguments{script,
                                QString::number(port),
                                QString::number(width),
                                QString::number(height),
                                QString::number(fps),
                                addresses.join(QLatin1Char(','))};
    // The port is fixed (the card's): the server of an earlier case may still
    // hold it for a moment while it goes away.
    QString reason;
    // The wait grows by 500 ms per attempt: 500 ms after the first, 2500 ms after the fifth.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        if (startOnce(arguments, &reason))
            return true;
        // m_errors is cleared by each startOnce, so only this attempt's output is checked; any
        // other failure ends the retries at once.
        if (!m_errors.contains("cannot listen"))
            break;
        QTest::qWait(500 * attempt);
    }
    qWarning().noquote() << "The RTSP test server did not come up:" << reason;
    return false;
}

bool RtspTestServer::startOnce(const QStringList &arguments, QString *reason)
{
    // Without this reset, a "ready" or a half line left by the previous process could make this
    // start look finished.
    m_errors.clear();
    m_pending.clear();
    m_ready = false;
    // Debian's python3 carries the GStreamer bindings; another one on the
    // PATH may not.
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    // Failing here means the interpreter could not be launched at all, so there is no output to
    // wait for.
    if (!m_process.waitForStarted(30000)) {
        *reason = m_process.errorString();
        return false;
    }
    // Loading GStreamer and x264 takes seconds on a busy machine: the wait
    // ends as soon as the server listens, the deadline only bounds a server
    // that hangs.
    QDeadlineTimer deadline(120000);
    // The loop ends on "ready", at the deadline, or when the process exits. readLines runs after
    // every wait, so output already buffered is parsed even when the wait returns early.
    while (!m_ready && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(100);
        readLines();
    }
    if (m_ready)
        return true;
    // Still running here means the deadline passed; stop ends the process before the reason is
    // built.
    if (m_process.state() == QProcess::Running) {
        *reason = QStringLiteral("no \"ready\" within 120 s");
        stop();
    } else {
        *reason = QStringLiteral("it ended (%1, exit code %2)")
                      .arg(m_process.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                                          : QStringLiteral("exited"))
                      .arg(m_process.exitCode());
    }
    // Reads whatever standard error remains, so the reason carries the server's last words.
    readErrors();
    if (!m_errors.trimmed().isEmpty())
        *reason += QStringLiteral("; it said: ") + QString::fromLocal8Bit(m_errors.trimmed());
    return false;
}

void RtspTestServer::stop()
{
    // There is nothing to end.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Thawing comes first: a process held by SIGSTOP cannot react to its closed stdin, and each
    // wait below would run its full 10 s.
    thaw();
    // Closing its stdin is the first request to end; kill follows only if it has not finished
    // within 10 s.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    // m_setups is not cleared here, so the record of SETUPs can still be read after stop.
    m_ready = false;
    m_pending.clear();
}

void RtspTestServer::readLines()
{
    m_pending += m_process.readAllStandardOutput();
    int end;
    // Only complete lines are taken. For example, "ready\nsetup /str" yields "ready" and leaves
    // "setup /str" in m_pending for the next read.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        if (line == QLatin1String("ready"))
            m_ready = true;
        else if (line.startsWith(QLatin1String("setup ")))
            m_setups.append(line);
    }
}

void RtspTestServer::readErrors()
{
    // Kept for the reason of a failed start, and passed on as it comes so a
    // warning of a running server shows in the test's output too.
    const QByteArray bytes = m_process.readAllStandardError();
    if (bytes.isEmpty())
        return;
    m_errors += bytes;
    // The bytes are copied through to this process's stderr as they arrive.
    fputs(bytes.constData(), stderr);
}

QStringList RtspTestServer::setups()
{
    // Reads stdout first, so SETUPs already sent but not yet signalled are counted.
    readLines();
    return m_setups;
}

int RtspTestServer::sessionCount(int stream)
{
    // The trailing slash keeps "/stream1" from matching lines for "/stream10" and longer names.
    const QString path = QStringLiteral("setup /stream%1/").arg(stream);
    int count = 0;
    for (const QString &line : setups())
        count += line.startsWith(path) ? 1 : 0;
    return count;
}

QVector<int> RtspTestServer::sessionCounts()
{
    QVector<int> counts;
    // Index 0 holds the count for /stream1 and index 3 the count for /stream4.
    for (int stream = 1; stream <= 4; ++stream)
        counts << sessionCount(stream);
    return counts;
}

bool RtspTestServer::everyStreamSetUpSince(const QVector<int> &before)
{
    const QVector<int> now = sessionCounts();
    for (int i = 0; i < now.size(); ++i) {
        // value() returns 0 past the end of before, so an empty before requires at least one SETUP
        // per stream. For example, before {2,1,1,1} and now {3,1,2,2} fails at index 1.
        if (now.at(i) <= before.value(i))
            return false;
    }
    return true;
}

QString RtspTestServer::setupsText()
{
    const QStringList lines = setups();
    return lines.isEmpty() ? QStringLiteral("no SETUP answered")
                           : QStringLiteral("SETUPs answered: ") + lines.join(QStringLiteral("; "));
}

void RtspTestServer::freeze()
{
    // The guard matters because processId() is 0 for a process that is not running, and kill(0, …)
    // would signal this whole process group.
    if (m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void RtspTestServer::thaw()
{
    if (m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), SIGCONT);
}
