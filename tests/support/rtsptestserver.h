#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QVector>

// The preview card's streams for a test: Debian's GStreamer RTSP server
// (rtspserver.py beside this file, run by Debian's python3) serving
// /stream1 to /stream4 as H.264 colour bars (white, yellow, cyan, green,
// magenta, red, blue) on loopback. It records every RTSP SETUP it answers.
// Tests that bind the card's fixed ports share one CTest RESOURCE_LOCK.
class RtspTestServer : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 kPreviewPort = 6868;
    // Not 127.0.0.1: the main windows of other tests, running at the same
    // time, pull from the 127.0.0.1 that TestAppFolder stores as the card.
    static constexpr const char *kAddress = "127.0.0.2";

    explicit RtspTestServer(QObject *parent = nullptr);
    ~RtspTestServer() override;

    // Starts serving pictures of width x height on the given loopback
    // addresses. Waits until the server says it listens, however long a busy
    // machine takes to load GStreamer; tries again when the port is still
    // held by a server that is going away. False, with the reason printed
    // (the server's own words and how it ended), when it did not come up.
    bool start(int width, int height, int fps = 25, const QStringList &addresses = {QLatin1String(kAddress)},
               quint16 port = kPreviewPort);
    void stop();

    // "setup <path> <transport>" per RTSP SETUP answered, in order.
    QStringList setups();
    // SETUPs answered for /streamN (N 1 to 4).
    int sessionCount(int stream);
    int totalSessions() { return setups().size(); }
    // SETUPs answered per stream, /stream1 first.
    QVector<int> sessionCounts();
    // Every stream was set up again since `before` (sessionCounts() then;
    // empty: ever). A busy machine may time an open out and set a stream up
    // more than once, so the counts of a correct run are not exact.
    bool everyStreamSetUpSince(const QVector<int> &before = {});
    // The SETUPs answered, for a failure message.
    QString setupsText();

    // SIGSTOP and SIGCONT: a frozen server keeps its sockets and says nothing.
    void freeze();
    void thaw();

private:
    void readLines();
    void readErrors();
    // One start of the server: true once it said "ready".
    bool startOnce(const QStringList &arguments, QString *reason);

    QProcess m_process;
    QByteArray m_errors;
    QByteArray m_pending;
    QStringList m_setups;
    bool m_ready = false;
};
