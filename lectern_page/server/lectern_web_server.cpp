#include "lectern_page/server/lectern_web_server.h"

#include "lectern_page/server/lectern_host_rules.h"
#include "lectern_page/server/lectern_http_command.h"
#include "lectern_page/server/lectern_log.h"
#include "lectern_page/server/lectern_network_addresses.h"
#include "lectern_page/server/lectern_peer.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <civetweb.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

// What the server keeps of one connection, from its accept to its end.
struct LecternWebServer::Connection {
    LecternConnectionGate::Ticket ticket;
    LecternRole socketRole = LecternRole::None;
    std::shared_ptr<LecternPeer> peer;
    // A text message that came in frames, while it comes.
    QByteArray message;
    bool inMessage = false;
};

namespace {
// A peer's address as one text for IPv4 and IPv4-mapped IPv6 alike.
QByteArray normalAddress(const char* text, bool* loopback) {
    QHostAddress address(QString::fromLatin1(text));
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4)
        address = QHostAddress(v4);
    *loopback = address.isLoopback();
    return address.toString().toLatin1();
}

bool headerHas(mg_connection* connection, const char* name, const char* word) {
    const char* value = mg_get_header(connection, name);
    return value && QByteArrayView(value).toByteArray().toLower().contains(word);
}

// The bytes of the head as it came, near enough: request line, headers, blank line.
qint64 headSize(const mg_request_info* request) {
    qint64 size = qint64(std::strlen(request->request_method)) + std::strlen(request->request_uri) +
                  std::strlen(request->http_version) + 9 + 2;
    if (request->query_string)
        size += qint64(std::strlen(request->query_string)) + 1;
    for (int i = 0; i < request->num_headers; ++i)
        size += qint64(std::strlen(request->http_headers[i].name)) +
                std::strlen(request->http_headers[i].value) + 4;
    return size;
}

void write(mg_connection* connection, const QByteArray& bytes) {
    mg_write(connection, bytes.constData(), size_t(bytes.size()));
}

void writeClose(mg_connection* connection, quint16 code) {
    const char payload[2] = {char(code >> 8), char(code & 0xff)};
    mg_websocket_write(connection, MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE, payload, 2);
}

// Whether the path is a button's command's, "/{anything}/command/…": its refusals are JSON.
bool isCommandPath(QByteArrayView path) {
    const qsizetype second = path.indexOf('/', 1);
    return path.startsWith('/') && second > 0 && path.sliced(second).startsWith("/command/");
}

qint64 nowMs() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}
} // namespace

LecternWebServer::LecternWebServer(const LecternLimits& limits, LecternRouter router, LecternPageFiles files,
                                   QByteArray busyPage, Sockets sockets)
    : m_limits(limits)
    , m_router(std::move(router))
    , m_files(std::move(files))
    , m_busyPage(std::move(busyPage))
    , m_sockets(std::move(sockets))
    , m_gate(limits) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { mg_init_library(0); });
}

LecternWebServer::~LecternWebServer() {
    stop();
}

std::optional<QString> LecternWebServer::listen(quint16 port) {
    stop();
    m_offered = lecternNetworkAddresses();
    m_offeredReadMs = nowMs();
    const QByteArray threads = QByteArray::number(m_limits.workerThreads());
    const QByteArray head = QByteArray::number(qint64(m_limits.headDeadline.count()));
    const QByteArray size = QByteArray::number(m_limits.maxRequestBytes);
    // How often a socket's thread wakes to see whether its connection is to end (after the hub let it
    // go, or the page read nothing): at most every 2 s, civetweb's own quantum, as each wake-up of
    // fifty sockets' threads costs the machine while the timer runs.
    const QByteArray wake = QByteArray::number(std::clamp<qint64>(m_limits.pingEvery.count(), 100, 2000));
    mg_callbacks callbacks{};
    callbacks.init_connection = &LecternWebServer::initConnection;
    callbacks.connection_close = &LecternWebServer::connectionClosed;
    callbacks.begin_request = &LecternWebServer::beginRequest;
    callbacks.http_error = &LecternWebServer::httpError;
    callbacks.log_message = &LecternWebServer::logMessage;

    m_port = port;
    QString reason;
    // Both IPv4 and IPv6 where the machine has IPv6, else IPv4 alone.
    for (const QByteArray& ports : QByteArrayList{'+' + QByteArray::number(port), QByteArray::number(port)}) {
        const char* options[] = {"listening_ports",
                                 ports.constData(),
                                 "num_threads",
                                 threads.constData(),
                                 "request_timeout_ms",
                                 head.constData(),
                                 "keep_alive_timeout_ms",
                                 head.constData(),
                                 "enable_keep_alive",
                                 "yes",
                                 "max_request_size",
                                 size.constData(),
                                 "websocket_timeout_ms",
                                 wake.constData(),
                                 "enable_websocket_ping_pong",
                                 "no",
                                 "tcp_nodelay",
                                 "1",
                                 "decode_url",
                                 "no",
                                 "enable_directory_listing",
                                 "no",
                                 nullptr};
        char error[256] = {};
        mg_error_data errorData{};
        errorData.text = error;
        errorData.text_buffer_size = sizeof error;
        mg_init_data init{};
        init.callbacks = &callbacks;
        init.user_data = this;
        init.configuration_options = options;
        m_context = mg_start2(&init, &errorData);
        if (m_context)
            break;
        if (reason.isEmpty())
            reason = QString::fromLocal8Bit(error);
    }
    if (!m_context) {
        m_port = 0;
        return reason;
    }
    mg_set_websocket_handler(m_context, "**", &LecternWebServer::socketConnecting,
                             &LecternWebServer::socketReady, &LecternWebServer::socketData,
                             &LecternWebServer::socketClosed, this);
    mg_server_port bound{};
    m_port = mg_get_server_ports(m_context, 1, &bound) == 1 ? quint16(bound.port) : port;
    return std::nullopt;
}

void LecternWebServer::stop() {
    if (!m_context)
        return;
    // civetweb's listening thread looks at its stop flag only between connections, or every 2 s
    // when none comes: a connection of our own wakes it, so that the port is closed and every
    // thread has ended within a few milliseconds.
    std::atomic<bool> stopped = false;
    std::thread stopping([this, &stopped] {
        mg_stop(m_context);
        stopped = true;
    });
    while (!stopped) {
        QTcpSocket wake;
        wake.connectToHost(QHostAddress::LocalHost, m_port);
        wake.waitForConnected(20);
        wake.abort();
    }
    stopping.join();
    m_context = nullptr;
    m_port = 0;
}

LecternWebServer* LecternWebServer::serverOf(const mg_connection* connection) {
    return static_cast<LecternWebServer*>(mg_get_user_data(mg_get_context(connection)));
}

int LecternWebServer::initConnection(const mg_connection*, void** data) {
    // civetweb tells a connection's peer only once its head has come: the gate sees it then.
    *data = new Connection;
    return 0;
}

// civetweb's last call that still has the connection's data.
void LecternWebServer::connectionClosed(const mg_connection* connection) {
    auto* state = static_cast<Connection*>(mg_get_user_connection_data(connection));
    if (!state)
        return;
    serverOf(connection)->m_gate.release(state->ticket);
    delete state;
}

int LecternWebServer::beginRequest(mg_connection* connection) {
    auto* state = static_cast<Connection*>(mg_get_user_connection_data(connection));
    return state ? serverOf(connection)->answer(connection, *state) : 500;
}

int LecternWebServer::answer(mg_connection* connection, Connection& state) {
    const mg_request_info* request = mg_get_request_info(connection);
    const bool headOnly = std::strcmp(request->request_method, "HEAD") == 0;
    const auto closing = [connection](const QByteArray& bytes, int status) {
        write(connection, bytes);
        mg_disable_connection_keep_alive(connection);
        return status;
    };
    const char* rawPath = request->local_uri_raw ? request->local_uri_raw : request->request_uri;
    const bool commandPath = isCommandPath(rawPath);
    const auto forbidden = [&] {
        return commandPath ? lecternCommandAnswer(lecternCommandRefusal(403, "forbidden"), headOnly)
                           : lecternForbiddenAnswer(headOnly);
    };
    const char* host = mg_get_header(connection, "Host");
    if (!host || !hostAllowed(host)) {
        qCInfo(lcLectern, "Answered 403 Forbidden to a Host of none of this machine's addresses");
        return closing(forbidden(), 403);
    }
    const bool chunked = mg_get_header(connection, "Transfer-Encoding") != nullptr;
    const long long length = request->content_length;
    // Compared so that no length, however large, overflows the sum.
    if (length > 0 && length > m_limits.maxRequestBytes - headSize(request)) {
        // More than a request may send before its answer: closed without one.
        qCInfo(lcLectern, "Closed a connection that sent more than %lld bytes before an answer",
               static_cast<long long>(m_limits.maxRequestBytes));
        mg_disable_connection_keep_alive(connection);
        return 413;
    }
    const LecternMethod method = headOnly                                            ? LecternMethod::Head
                                 : std::strcmp(request->request_method, "GET") == 0  ? LecternMethod::Get
                                 : std::strcmp(request->request_method, "POST") == 0 ? LecternMethod::Post
                                                                                     : LecternMethod::Other;
    const LecternRoute route = m_router.route(method, rawPath, chunked || length > 0);
    if (route.role != LecternRole::None && !state.ticket.admitted) {
        state.ticket.address = normalAddress(request->remote_addr, &state.ticket.loopback);
        if (!m_gate.admit(state.ticket)) {
            qCInfo(lcLectern, "No room for one more connection: answered with the busy page");
            return closing(lecternBusyAnswer(m_busyPage, headOnly), 503);
        }
    }
    if (commandPath && route.role != LecternRole::None)
        return answerCommand(connection, route, host);
    // As civetweb tells an upgrade: both headers, whatever their case.
    const bool upgrade =
        headerHas(connection, "Connection", "upgrade") && headerHas(connection, "Upgrade", "websocket");
    if (upgrade && route.answer == LecternRoute::Answer::Socket) {
        const char* origin = mg_get_header(connection, "Origin");
        if (!lecternOriginAllowed(origin ? origin : "", origin != nullptr, host)) {
            qCInfo(lcLectern, "Answered 403 Forbidden to a WebSocket from another site");
            return closing(lecternForbiddenAnswer(false), 403);
        }
        state.socketRole = route.role;
        return 0; // civetweb answers the handshake; the socket's handlers take it from there
    }
    using Answer = LecternRoute::Answer;
    if (route.answer != Answer::File && route.answer != Answer::Socket)
        qCInfo(lcLectern, "Answered a request with a refusal (%d)", int(route.answer));
    if (route.answer == Answer::Forbidden)
        return closing(forbidden(), 403);
    const bool close =
        upgrade || route.answer == Answer::PayloadTooLarge || route.answer == Answer::Forbidden;
    const QByteArray bytes = lecternAnswer(route, headOnly, close, m_files);
    const int status = bytes.mid(9, 3).toInt();
    if (close)
        return closing(bytes, status);
    write(connection, bytes);
    return status;
}

int LecternWebServer::answerCommand(mg_connection* connection, const LecternRoute& route, const char* host) {
    const mg_request_info* request = mg_get_request_info(connection);
    const bool headOnly = std::strcmp(request->request_method, "HEAD") == 0;
    const auto send = [&](const LecternCommandAnswer& answer) {
        write(connection, lecternCommandAnswer(answer, headOnly));
        if (answer.status != 200)
            mg_disable_connection_keep_alive(connection);
        return answer.status;
    };
    using Answer = LecternRoute::Answer;
    switch (route.answer) {
    case Answer::Command:
        break;
    case Answer::NotFound:
        return send(lecternCommandRefusal(404, "unknown command"));
    case Answer::MethodNotAllowed:
        return send(lecternCommandRefusal(405, "use POST"));
    default:
        return send(lecternCommandRefusal(403, "forbidden"));
    }
    // A page of another site may post a form here from a visitor's browser (text/plain needs no
    // preflight): every browser sends its Origin with a POST, and only the server's own passes.
    // A button (Companion, curl) sends none.
    const char* origin = mg_get_header(connection, "Origin");
    const char* fetchSite = mg_get_header(connection, "Sec-Fetch-Site");
    const bool otherSite =
        fetchSite && std::strcmp(fetchSite, "same-origin") != 0 && std::strcmp(fetchSite, "none") != 0;
    if (!lecternOriginAllowed(origin ? origin : "", origin != nullptr, host) || otherSite) {
        qCInfo(lcLectern, "Answered 403 Forbidden to a command from another site");
        return send(lecternCommandRefusal(403, "forbidden"));
    }
    const long long length = request->content_length;
    if (mg_get_header(connection, "Transfer-Encoding") || length > m_limits.maxCommandBodyBytes) {
        qCInfo(lcLectern, "Answered 413 to a command with a body over %lld bytes",
               static_cast<long long>(m_limits.maxCommandBodyBytes));
        return send(lecternCommandRefusal(413, "body too large"));
    }
    // Read whole, so that the connection may carry the next request; only a message's is looked at.
    QByteArray body;
    char chunk[256];
    for (long long left = std::max(length, 0LL); left > 0;) {
        const int got = mg_read(connection, chunk, size_t(std::min<long long>(left, sizeof chunk)));
        if (got <= 0)
            break;
        body.append(chunk, got);
        left -= got;
    }
    const std::optional<LecternHttpCommand> command = lecternHttpCommand(route.command);
    if (!command || !m_sockets.command)
        return send(lecternCommandRefusal(404, "unknown command"));
    LecternMessageRequest message;
    if (command->kind == LecternHttpCommand::Kind::Message) {
        const std::optional<LecternMessageRequest> read = parseLecternMessageBody(body);
        if (!read)
            return send(lecternCommandRefusal(400, "bad message"));
        message = *read;
    }
    return send(m_sockets.command(route.command, *command, message));
}

bool LecternWebServer::hostAllowed(QByteArrayView host) {
    const QMutexLocker lock(&m_hostsMutex);
    if (lecternHostAllowed(host, m_port, m_offered))
        return true;
    // The machine may have joined another network since: its addresses are read again, at most
    // once a second, however many hosts come that are none of them.
    if (nowMs() - m_offeredReadMs < 1000)
        return false;
    m_offered = lecternNetworkAddresses();
    m_offeredReadMs = nowMs();
    return lecternHostAllowed(host, m_port, m_offered);
}

int LecternWebServer::httpError(mg_connection* connection, int, const char*) {
    // A request civetweb cannot read (too large a head, a broken line, a head overdue) gets no
    // answer: the connection is closed.
    mg_disable_connection_keep_alive(connection);
    return 0;
}

int LecternWebServer::logMessage(const mg_connection*, const char*) {
    // civetweb's messages may hold a request's path, and with it a key: none is written anywhere.
    return 1;
}

int LecternWebServer::socketConnecting(const mg_connection* connection, void*) {
    auto* state = static_cast<Connection*>(mg_get_user_connection_data(connection));
    return state && state->socketRole != LecternRole::None ? 0 : 1;
}

void LecternWebServer::socketReady(mg_connection* connection, void* server) {
    auto* state = static_cast<Connection*>(mg_get_user_connection_data(connection));
    state->peer = std::make_shared<LecternPeer>(connection, state->socketRole);
    static_cast<LecternWebServer*>(server)->m_sockets.opened(state->peer);
}

int LecternWebServer::socketData(mg_connection* connection, int flags, char* data, size_t length,
                                 void* server) {
    auto* self = static_cast<LecternWebServer*>(server);
    auto* state = static_cast<Connection*>(mg_get_user_connection_data(connection));
    if (!state || !state->peer)
        return 0;
    const bool last = flags & 0x80;
    switch (flags & 0xf) {
    case MG_WEBSOCKET_OPCODE_TEXT:
        state->message.clear();
        state->inMessage = true;
        [[fallthrough]];
    case MG_WEBSOCKET_OPCODE_CONTINUATION:
        if (!state->inMessage) {
            qCInfo(lcLectern, "Closed a socket that continued a message it never began");
            writeClose(connection, 1002);
            return 0;
        }
        if (quint64(state->message.size()) + length > self->m_limits.maxMessageBytes) {
            qCInfo(lcLectern, "Closed a socket that sent a message over %llu bytes",
                   static_cast<unsigned long long>(self->m_limits.maxMessageBytes));
            writeClose(connection, 1009);
            return 0;
        }
        state->message.append(data, qsizetype(length));
        if (last) {
            state->inMessage = false;
            self->m_sockets.message(state->peer, std::exchange(state->message, {}));
        }
        return 1;
    case MG_WEBSOCKET_OPCODE_BINARY:
        qCInfo(lcLectern, "Closed a socket that sent a binary message");
        writeClose(connection, 1003);
        return 0;
    case MG_WEBSOCKET_OPCODE_PING:
        state->peer->pong(QByteArray(data, qsizetype(length)));
        return 1;
    case MG_WEBSOCKET_OPCODE_PONG:
        self->m_sockets.heard(state->peer);
        return 1;
    case MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE:
        // The page's close is answered with its own code, as the protocol asks.
        mg_websocket_write(connection, MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE, data, length >= 2 ? 2 : 0);
        return 0;
    default:
        writeClose(connection, 1002);
        return 0;
    }
}

void LecternWebServer::socketClosed(const mg_connection* connection, void* server) {
    auto* state = static_cast<Connection*>(mg_get_user_connection_data(connection));
    if (!state || !state->peer)
        return;
    state->peer->finish();
    static_cast<LecternWebServer*>(server)->m_sockets.closed(std::move(state->peer));
}
