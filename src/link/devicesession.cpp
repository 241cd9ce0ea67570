#include "devicesession.h"

DeviceSession *DeviceSession::instance()
{
    // Lives until the process ends, like the gateway that writes it.
    static DeviceSession *session = new DeviceSession;
    return session;
}

void DeviceSession::markDatabaseSaved()
{
    m_databaseSaved = true;
    m_databaseCheckDone = true;
    emit si_databaseReady();
}

void DeviceSession::markDatabaseCheckDone()
{
    m_databaseCheckDone = true;
    emit si_databaseReady();
}

void DeviceSession::clearDatabaseFlags()
{
    m_databaseSaved = false;
    m_databaseCheckDone = false;
}

void DeviceSession::setLoginVerifyText(const QString &text)
{
    // Every answer is announced, also a repeated one: a second login attempt
    // waits for its own answer.
    m_loginVerifyText = text;
    emit si_loginVerifyTextChanged(text);
}
