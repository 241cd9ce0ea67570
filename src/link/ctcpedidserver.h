#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>

class QTcpServer;

// A small TCP server through which EDID frames received from the device are
// relayed, byte for byte, to the one client that connected last. The main
// window creates it (not listening) and keeps it for the whole run; frames
// arrive from the reply relay in the GUI thread.
//
// It listens on the loopback address only: the frames are for a tool on this
// machine, and nothing else on the network has to reach them.
class CTcpEDIDServer : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 6667;

    explicit CTcpEDIDServer(QObject *parent = nullptr);
    ~CTcpEDIDServer() override;

    // Port for startListening (tests take 0: any free port).
    void setListenPort(quint16 port) { m_listenPort = port; }
    // Listens on 127.0.0.1 at the listen port; when that fails it tries once
    // more. True when listening.
    bool startListening();
    bool isListening() const;
    // The port actually listened on (0 when not listening).
    quint16 serverPort() const;

    // Writes the bytes unchanged to the current client; nothing without one.
    void writeToClient(const char *data, int length);
    // The client frames go to, or null.
    QTcpSocket *currentClient() const { return client; }

public slots:
    // Takes the next pending connection as the new client; the previous one
    // stays connected but receives nothing more.
    void sl_NewClientConnect();
    // Bytes from the client are not used.
    void sl_RecvMessage();

private:
    QTcpServer *server;
    // Cleared as soon as the client's socket disconnects or is destroyed.
    QPointer<QTcpSocket> client;
    quint16 m_listenPort = DefaultPort;
};
