#include "xvfbdisplay.h"

#include <QStandardPaths>
#include <QStringList>

XvfbDisplay::~XvfbDisplay()
{
    stop();
}

bool XvfbDisplay::start(int width, int height)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("Xvfb is not installed (Debian package xvfb; scripts/deps.sh lists it)");
        return false;
    }
    // A server that ends before it names its display failed to start (seen
    // as "XKB: Failed to compile keymap" while several start at once on a
    // busy machine): a new one is started, a few times, before giving up.
    QStringList failures;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        bool ended = false;
        QString reason;
        if (startOnce(program, width, height, &ended, &reason))
            return true;
        failures << reason;
        if (!ended)
            break;
    }
    m_error = failures.join(QLatin1String(" / "));
    return false;
}

bool XvfbDisplay::startOnce(const QString &program, int width, int height, bool *ended, QString *reason)
{
    // -displayfd: the server takes the first free display number and writes
    // it to the given descriptor (its standard output here) once it is ready
    // for clients, so there is nothing to guess and nothing to wait out.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("%1x%2x24").arg(width).arg(height)});
    if (!m_server.waitForStarted(30000)) {
        *reason = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return false;
    }
    QByteArray announced;
    while (!announced.contains('\n')) {
        if (!m_server.waitForReadyRead(60000)) { // ends as soon as it speaks
            *ended = m_server.state() == QProcess::NotRunning;
            *reason = QStringLiteral("Xvfb named no display: ")
                      + QString::fromLocal8Bit(m_server.readAllStandardError()).trimmed();
            stop();
            return false;
        }
        announced += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int number = announced.trimmed().toInt(&ok);
    if (!ok) {
        *reason = QStringLiteral("Xvfb announced no display number: ") + QString::fromLatin1(announced);
        stop();
        return false;
    }
    m_name = QStringLiteral(":%1").arg(number);
    m_hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    m_oldDisplay = qgetenv("DISPLAY");
    qputenv("DISPLAY", m_name.toLatin1());
    return true;
}

void XvfbDisplay::stop()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(2000);
        }
    }
    if (!m_name.isEmpty()) {
        if (m_hadDisplay)
            qputenv("DISPLAY", m_oldDisplay);
        else
            qunsetenv("DISPLAY");
        m_name.clear();
    }
}
