#pragma once

#include "lectern_page/server/lectern_command.h"
#include "lectern_page/server/lectern_connection_gate.h"
#include "lectern_page/server/lectern_http_answer.h"
#include "lectern_page/server/lectern_http_command.h"
#include "lectern_page/server/lectern_limits.h"
#include "lectern_page/server/lectern_router.h"

#include <QMutex>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct mg_connection;
struct mg_context;
class LecternPeer;

// civetweb serving one run: every interface on one port, the pages from memory, the refusals, and
// the WebSockets, each of whose events reaches the GUI thread through `Sockets`. civetweb calls
// from threads of its own (one a connection); what they read here is set before start() and only
// read after, or locked.
class LecternWebServer {
public:
    // What the sockets' threads tell; each function is called on a civetweb thread and must post
    // what it does into the GUI thread.
    struct Sockets {
        std::function<void(std::shared_ptr<LecternPeer>)> opened;
        std::function<void(std::shared_ptr<LecternPeer>, QByteArray text)> message;
        std::function<void(std::shared_ptr<LecternPeer>)> heard;
        std::function<void(std::shared_ptr<LecternPeer>)> closed;
        // A button's command by its name, with the message its body carried for "message": runs it
        // on the GUI thread and returns its answer, waiting for it at most the limits'
        // commandDeadline.
        std::function<LecternCommandAnswer(QByteArray name, LecternHttpCommand command,
                                           LecternMessageRequest message)>
            command;
    };

    LecternWebServer(const LecternLimits& limits, LecternRouter router, LecternPageFiles files,
                     QByteArray busyPage, Sockets sockets);
    ~LecternWebServer();
    LecternWebServer(const LecternWebServer&) = delete;
    LecternWebServer& operator=(const LecternWebServer&) = delete;

    // Listens on `port` on every interface (IPv6 as well where the machine has it); the reason
    // when the port cannot be had.
    [[nodiscard]] std::optional<QString> listen(quint16 port);
    // Closes every connection and ends civetweb's threads; returns once they have ended.
    void stop();
    quint16 port() const { return m_port; }
    int connectionCount() const { return m_gate.connectionCount(); }

private:
    struct Connection;
    static int initConnection(const mg_connection* connection, void** data);
    static void connectionClosed(const mg_connection* connection);
    static int beginRequest(mg_connection* connection);
    static int httpError(mg_connection* connection, int status, const char* message);
    static int logMessage(const mg_connection* connection, const char* message);
    static int socketConnecting(const mg_connection* connection, void* server);
    static void socketReady(mg_connection* connection, void* server);
    static int socketData(mg_connection* connection, int flags, char* data, size_t length, void* server);
    static void socketClosed(const mg_connection* connection, void* server);

    static LecternWebServer* serverOf(const mg_connection* connection);
    int answer(mg_connection* connection, Connection& state);
    int answerCommand(mg_connection* connection, const LecternRoute& route, const char* host);
    bool hostAllowed(QByteArrayView host);

    const LecternLimits m_limits;
    const LecternRouter m_router;
    const LecternPageFiles m_files;
    const QByteArray m_busyPage;
    const Sockets m_sockets;
    LecternConnectionGate m_gate;
    mg_context* m_context = nullptr;
    quint16 m_port = 0;
    // The addresses the window offers, read again when a Host names none of them.
    QMutex m_hostsMutex;
    QStringList m_offered;
    qint64 m_offeredReadMs = -1;
};
