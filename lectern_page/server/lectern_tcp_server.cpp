#include "lectern_page/server/lectern_tcp_server.h"

#include "lectern_page/server/lectern_log.h"

#include <QTimer>

#include <algorithm>

LecternTcpServer::LecternTcpServer(const LecternLimits& limits, QObject* parent)
    : QTcpServer(parent)
    , m_limits(limits) {}

int LecternTcpServer::connectionCount() {
    forgetClosed();
    return int(m_connections.size());
}

void LecternTcpServer::requestAnswered(QTcpSocket* socket) {
    if (Connection* connection = find(socket))
        connection->bytesSinceAnswer = 0;
}

void LecternTcpServer::abortHttpConnections() {
    forgetClosed();
    // Aborting deletes nothing at once, but a copy keeps the loop safe from what it may set off.
    const std::vector<Connection> connections = m_connections;
    for (const Connection& connection : connections)
        if (connection.socket && connection.readyRead)
            connection.socket->abort();
}

void LecternTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (connectionCount() >= m_limits.maxConnections) {
        qCInfo(lcLectern, "Refused a connection: %d are open", m_limits.maxConnections);
        socket->abort();
        delete socket;
        return;
    }
    // Made before the HTTP server connects its own, so it runs first on each readyRead.
    const QMetaObject::Connection readyRead =
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { received(socket); });
    auto* idleTimer = new QTimer(socket);
    idleTimer->setObjectName(QStringLiteral("lecternIdle"));
    idleTimer->setSingleShot(true);
    idleTimer->setInterval(m_limits.httpIdle);
    connect(idleTimer, &QTimer::timeout, this, [this, socket] { idle(socket); });
    idleTimer->start();
    m_connections.push_back({socket, readyRead, 0});
    addPendingConnection(socket);
}

void LecternTcpServer::forgetClosed() {
    std::erase_if(m_connections, [](const Connection& connection) { return connection.socket.isNull(); });
}

LecternTcpServer::Connection* LecternTcpServer::find(QTcpSocket* socket) {
    const auto found =
        std::find_if(m_connections.begin(), m_connections.end(),
                     [socket](const Connection& connection) { return connection.socket == socket; });
    return found == m_connections.end() ? nullptr : &*found;
}

void LecternTcpServer::received(QTcpSocket* socket) {
    Connection* connection = find(socket);
    if (!connection)
        return;
    if (auto* idleTimer =
            socket->findChild<QTimer*>(QStringLiteral("lecternIdle"), Qt::FindDirectChildrenOnly))
        idleTimer->start();
    // The HTTP server reads all there is on each readyRead, so what is available now is new.
    connection->bytesSinceAnswer += socket->bytesAvailable();
    if (connection->bytesSinceAnswer <= m_limits.maxRequestBytes)
        return;
    qCInfo(lcLectern, "Closed a connection that sent more than %lld bytes before an answer",
           static_cast<long long>(m_limits.maxRequestBytes));
    // Nothing more of this socket reaches the HTTP server's parser.
    disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    socket->abort();
}

void LecternTcpServer::idle(QTcpSocket* socket) {
    const Connection* connection = find(socket);
    if (!connection || !connection->readyRead)
        return; // a WebSocket now: its own pings look after it
    qCInfo(lcLectern, "Closed an HTTP connection idle for %lld ms",
           static_cast<long long>(m_limits.httpIdle.count()));
    socket->abort();
}
