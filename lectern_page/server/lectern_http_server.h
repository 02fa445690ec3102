#pragma once

#include "lectern_page/server/lectern_router.h"

#include <QAbstractHttpServer>

class LecternTcpServer;

// Answers the HTTP requests of one run: the pages from the plugin's resources, or a refusal, each
// with the headers that keep the pages out of caches, frames and other sites. An upgrade to a
// WebSocket is let through only on a socket's path; Qt answers its handshake, and the server that
// owns this one takes the socket from newWebSocketConnection().
class LecternHttpServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    // Where the pages are compiled in.
    static const QString resourceFolder;

    LecternHttpServer(LecternRouter router, LecternTcpServer* tcpServer, QObject* parent = nullptr);

    const LecternRouter& router() const { return m_router; }

    // The files of the pages, by name.
    static QStringList pageFiles();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    LecternRoute routeOf(const QHttpServerRequest& request) const;
    void answer(const QHttpServerRequest& request, QTcpSocket* socket);

    LecternRouter m_router;
    LecternTcpServer* m_tcpServer;
};
