/*
 * Listens on the loopback address and relays bytes to whichever client connected last. The server
 * has no parent and is deleted in the destructor, and startListening must run before any client
 * can arrive. Each new connection replaces the tracked client, writeToClient sends only to that
 * one while it is connected, and whatever clients send is read and discarded.
 */
#include "ctcpedidserver.h"

#include <QTcpServer>
#include <QTcpSocket>

CTcpEDIDServer::CTcpEDIDServer(QObject *parent)
    : QObject(parent)
    , server(new QTcpServer)
{
    connect(server, &QTcpServer::newConnection, this, &CTcpEDIDServer::sl_NewClientConnect);
}

CTcpEDIDServer::~CTcpEDIDServer()
{
    // The accepted sockets are children of the server and go with it.
    delete server;
}

bool CTcpEDIDServer::startListening()
{
    if (server->isListening())
        return true;
    if (server->listen(QHostAddress::LocalHost, m_listenPort))
        return true;
    return server->listen(QHostAddress::LocalHost, m_listenPort);
}

bool CTcpEDIDServer::isListening() const
{
    return server->isListening();
}

quint16 CTcpEDIDServer::serverPort() const
{
    return server->isListening() ? server->serverPort() : 0;
}

void CTcpEDIDServer::writeToClient(const char *data, int length)
{
    if (!client || !data || length <= 0)
        return;
    if (client->state() != QAbstractSocket::ConnectedState)
        return;
    client->write(data, length);
}

void CTcpEDIDServer::sl_NewClientConnect()
{
    // Drains every pending connection, so when several arrive together the last one becomes the
    // client.
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        // The previous client stays open; it just receives nothing more.
        client = socket;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // A newer client may already have replaced this socket, so only the current one is
            // cleared.
            if (client == socket)
                client = nullptr;
        });
        connect(socket, &QTcpSocket::readyRead, this, &CTcpEDIDServer::sl_RecvMessage);
    }
}

void CTcpEDIDServer::sl_RecvMessage()
{
    if (auto *socket = qobject_cast<QTcpSocket *>(sender()))
        socket->readAll(); // nothing is done with what the client sends
}
