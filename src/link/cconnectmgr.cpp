/*
 * Keeps one process-wide map from connection names to TCP or serial link pointers, each tagged
 * with its type. Adding stores a fresh entry for the name. Replacing works only on a name that is
 * already registered, by removing it and adding again. Lookups hand back either a pointer into the
 * map or the entry's type.
 */
#include "cconnectmgr.h"

CConnectMgr *CConnectMgr::instance()
{
    static CConnectMgr *registry = new CConnectMgr;
    return registry;
}

void CConnectMgr::addTcpConnection(const QString &name, CTcpClient *client)
{
    Q_ASSERT_X(client, "CConnectMgr::addTcpConnection", "tcp cannot Is Empty.");
    // Without assertions a null client is refused all the same: an entry
    // without its link would only fail later, far from the caller.
    if (!client)
        return;
    ConnectionEntry entry;
    entry.tcpClient = client;
    entry.type = Tcp;
    m_connections.insert(name, entry);
}

void CConnectMgr::addComConnection(const QString &name, CComLink *link)
{
    Q_ASSERT_X(link, "CConnectMgr::addComConnection", "com cannot Is Empty.");
    if (!link)
        return;
    ConnectionEntry entry;
    entry.comLink = link;
    entry.type = Com;
    m_connections.insert(name, entry);
}

bool CConnectMgr::removeConnection(const QString &name)
{
    return m_connections.remove(name) > 0;
}

bool CConnectMgr::replaceTcpConnection(const QString &name, CTcpClient *client)
{
    if (!m_connections.contains(name))
        return false;
    // With a null client, the old entry is already removed and nothing takes its place, yet the
    // call still returns true.
    removeConnection(name);
    addTcpConnection(name, client);
    return true;
}

bool CConnectMgr::replaceComConnection(const QString &name, CComLink *link)
{
    if (!m_connections.contains(name))
        return false;
    removeConnection(name);
    addComConnection(name, link);
    return true;
}

ConnectionEntry *CConnectMgr::findConnection(const QString &name)
{
    auto it = m_connections.find(name);
    return it == m_connections.end() ? nullptr : &it.value();
}

int CConnectMgr::connectionType(const QString &name) const
{
    // QMap::value gives a default-constructed entry for an unknown name, and that entry's type is
    // 0.
    return m_connections.value(name).type;
}
