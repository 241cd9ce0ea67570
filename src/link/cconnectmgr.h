#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class CTcpClient;
// A serial link. The console has no serial transport: the registry only keeps
// such a pointer and never uses it.
class CComLink;

// One registered connection: a TCP link or a serial link. The registry does
// not own either.
struct ConnectionEntry
{
    CTcpClient *tcpClient = nullptr;
    CComLink *comLink = nullptr;
    int type = 0; // 2 TCP, 1 serial
};

// The process-wide registry of named connections (names compared exactly, so
// case matters). Used in the GUI thread only.
class CConnectMgr : public QObject
{
    Q_OBJECT

public:
    enum ConnectionType { None = 0, Com = 1, Tcp = 2 };

    // The registry, created on first use and kept until the process ends.
    static CConnectMgr *instance();

    // Registers a TCP link under the name, replacing any entry there. The
    // client must not be null.
    void addTcpConnection(const QString &name, CTcpClient *client);
    // Registers a serial link under the name, replacing any entry there. The
    // link must not be null.
    void addComConnection(const QString &name, CComLink *link);
    // True when the name had an entry.
    bool removeConnection(const QString &name);
    // Re-registers a name that is registered already; false (and nothing
    // registered) otherwise.
    bool replaceTcpConnection(const QString &name, CTcpClient *client);
    bool replaceComConnection(const QString &name, CComLink *link);
    // The name's entry, or null. Valid until the name is removed or registered again.
    ConnectionEntry *findConnection(const QString &name);
    // 2 TCP, 1 serial, 0 not registered.
    int connectionType(const QString &name) const;

private:
    CConnectMgr() = default;

    QMap<QString, ConnectionEntry> m_connections;
};
