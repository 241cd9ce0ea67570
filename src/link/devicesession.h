#pragma once

#include <QObject>
#include <QString>

// State of one session with the device that the link, the gateway's reply
// handler, the device-database fetch, the login and the main window share.
// It lives below the main window so that the link and the gateway can set it
// without knowing any widget; the main window and the login read it and
// connect to its signals. GUI thread only. Created on first use, never
// deleted.
class DeviceSession : public QObject
{
    Q_OBJECT

public:
    static DeviceSession *instance();

    // ---- device database ----
    // A downloaded device database was saved (set together with
    // databaseCheckDone by the link after a successful save).
    bool databaseSaved() const { return m_databaseSaved; }
    // The local copy is known to be current: either just downloaded, or the
    // version check found it equal to the device's.
    bool databaseCheckDone() const { return m_databaseCheckDone; }
    void markDatabaseSaved();
    void markDatabaseCheckDone();
    // The login clears both before it asks the device and waits for them.
    void clearDatabaseFlags();
    // The copy of a saved download into the project clears the saved flag
    // alone: each download is copied once.
    void clearDatabaseSaved() { m_databaseSaved = false; }

    // Set by CBaseHost::refreshStorageDatabase (and true at start-up); a
    // version answer is only acted on while it or manualRefresh is set.
    bool storageRefreshRequested = true;
    // The main window's refresh command runs: the next version answer
    // downloads the file whatever its version. The reply handler clears it
    // after every other text, so only the next answer counts.
    bool manualRefresh = false;

    // ---- login ----
    // "<Verify Succeed!>", "<Verify Failed!>" or empty; polled by the login.
    QString loginVerifyText() const { return m_loginVerifyText; }
    void setLoginVerifyText(const QString &text);

signals:
    // databaseSaved or databaseCheckDone has just been set: the login's
    // wait for the device database may end.
    void si_databaseReady();
    void si_loginVerifyTextChanged(const QString &text);

private:
    DeviceSession() = default;

    bool m_databaseSaved = false;
    bool m_databaseCheckDone = false;
    QString m_loginVerifyText;
};
