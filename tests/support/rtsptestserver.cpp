#include "rtsptestserver.h"

#include <QDeadlineTimer>
#include <QtTest>

#include <signal.h>

RtspTestServer::RtspTestServer(QObject *parent)
    : QObject(parent)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &RtspTestServer::readLines);
}

RtspTestServer::~RtspTestServer()
{
    stop();
}

bool RtspTestServer::start(int width, int height, int fps, const QStringList &addresses, quint16 port)
{
    stop();
    const QString script = QStringLiteral(LUMARION_SUPPORT_DIR "/rtspserver.py");
    // Debian's python3 carries the GStreamer bindings; another one on the
    // PATH may not.
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {script, QString::number(port), QString::number(width), QString::number(height),
                     QString::number(fps), addresses.join(QLatin1Char(','))});
    if (!m_process.waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(15000);
    while (!m_ready && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(100);
        readLines();
    }
    return m_ready;
}

void RtspTestServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    thaw();
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    m_ready = false;
    m_pending.clear();
}

void RtspTestServer::readLines()
{
    m_pending += m_process.readAllStandardOutput();
    int end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        if (line == QLatin1String("ready"))
            m_ready = true;
        else if (line.startsWith(QLatin1String("setup ")))
            m_setups.append(line);
    }
}

QStringList RtspTestServer::setups()
{
    readLines();
    return m_setups;
}

int RtspTestServer::sessionCount(int stream)
{
    const QString path = QStringLiteral("setup /stream%1/").arg(stream);
    int count = 0;
    for (const QString &line : setups())
        count += line.startsWith(path) ? 1 : 0;
    return count;
}

void RtspTestServer::freeze()
{
    if (m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void RtspTestServer::thaw()
{
    if (m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), SIGCONT);
}
