#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// An X server of the test's own: Xvfb on a display number it picks itself
// (so parallel test runs never share one), listening on its unix socket
// only, with one 1920 x 1080 screen and no window manager. A real-input test
// starts it before its QApplication, so the xcb platform connects to it,
// and drives the pointer and keyboard there through the X server.
class XvfbDisplay
{
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    // Starts the server and waits until it accepts clients; sets DISPLAY
    // for this process and its children. False (with `error()` saying why)
    // when Xvfb is missing or does not come up.
    bool start(int width = 1920, int height = 1080);
    void stop();

    QString name() const { return m_name; }   // ":N"
    QString error() const { return m_error; }

private:
    // One start of the server; `ended` tells whether it ended by itself.
    bool startOnce(const QString &program, int width, int height, bool *ended, QString *reason);

    QProcess m_server;
    QString m_name;
    QString m_error;
    QByteArray m_oldDisplay;
    bool m_hadDisplay = false;
};
