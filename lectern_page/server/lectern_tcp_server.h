#pragma once

#include "lectern_page/server/lectern_limits.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <vector>

// The listening socket the HTTP server is bound to, guarding the connections it accepts: no more
// than the limit alive at once (HTTP and WebSocket alike; more are closed at once), and while a
// connection speaks HTTP, a cap on what it may send before its request is answered and a time
// after which a silent one is closed.
//
// Qt's HTTP server hands a WebSocket upgrade's socket to its WebSocket server after disconnecting
// the socket's readyRead connections; the guard's own readyRead connection, made before the HTTP
// server's, goes with them, which is how the guard knows the socket no longer speaks HTTP.
class LecternTcpServer : public QTcpServer {
    Q_OBJECT
public:
    explicit LecternTcpServer(const LecternLimits& limits, QObject* parent = nullptr);

    // The connections alive now.
    int connectionCount();
    // The HTTP server answered a request on `socket`: what it sends next counts afresh.
    void requestAnswered(QTcpSocket* socket);
    // Aborts every connection that still speaks HTTP.
    void abortHttpConnections();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QMetaObject::Connection readyRead;
        qint64 bytesSinceAnswer = 0;
    };

    void forgetClosed();
    Connection* find(QTcpSocket* socket);
    void received(QTcpSocket* socket);
    void idle(QTcpSocket* socket);

    LecternLimits m_limits;
    std::vector<Connection> m_connections;
};
