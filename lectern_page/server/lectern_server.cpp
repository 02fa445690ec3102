/*
 * Runs one listening session at a time. start() binds a port, makes fresh keys and builds the HTTP
 * server and the socket hub around them; stop() takes all of it down again. Sockets that the HTTP
 * server has upgraded are judged by its router in acceptSockets() and handed to the hub with their
 * role. The last published state outlives a run, so that the next hub begins with it.
 */
#include "lectern_page/server/lectern_server.h"

#include "lectern_page/server/lectern_http_server.h"
#include "lectern_page/server/lectern_log.h"
#include "lectern_page/server/lectern_socket_hub.h"
#include "lectern_page/server/lectern_tcp_server.h"

#include <QElapsedTimer>
#include <QWebSocket>

#include <algorithm>

LecternServer::LecternServer(LecternLimits limits, std::function<qint64()> nowMs, QObject* parent)
    : QObject(parent)
    , m_limits(limits)
    , m_nowMs(std::move(nowMs)) {
    // The copy of this function given to each hub shares the one clock, which lives as long as the
    // last copy.
    if (!m_nowMs) {
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        m_nowMs = [clock] { return clock->elapsed(); };
    }
}

// What stop() left to be deleted later are children of this object and go with it.
LecternServer::~LecternServer() {
    stop();
}

std::optional<QString> LecternServer::start(quint16 port, int portsToTry) {
    stop();
    // Reckoned in int, so that a high port cannot wrap around: port 65530 with 10 tries ends at
    // 65535 after six. A count below 1 still tries the port itself.
    const int last = std::min(int(port) + std::max(portsToTry, 1) - 1, 65535);
    QString lastError;
    auto* tcp = new LecternTcpServer(m_limits);
    for (int candidate = port; candidate <= last; ++candidate) {
        if (tcp->listen(QHostAddress::Any, quint16(candidate)))
            break;
        lastError = tcp->errorString();
    }
    if (!tcp->isListening()) {
        // Nothing owns the socket yet and m_tcp is still null, so it has to be deleted here.
        delete tcp;
        qCWarning(lcLectern, "No port from %d to %d could be bound", int(port), last);
        if (last == port)
            return tr("The lectern page cannot listen on port %1: %2").arg(port).arg(lastError);
        return tr("The lectern page cannot listen on any port from %1 to %2: %3")
            .arg(port)
            .arg(last)
            .arg(lastError);
    }

    // Made before the router, which takes its own copy of the keys when it is built.
    m_keys = LecternKeys::generate();
    m_tcp = tcp;
    m_http = new LecternHttpServer(LecternRouter(m_keys, LecternHttpServer::pageFiles()), tcp, this);
    m_http->bind(tcp);
    connect(m_http, &LecternHttpServer::newWebSocketConnection, this, &LecternServer::acceptSockets);
    m_hub = new LecternSocketHub(m_limits, m_nowMs, this);
    connect(m_hub, &LecternSocketHub::command, this, &LecternServer::command);
    connect(m_hub, &LecternSocketHub::devicesChanged, this, &LecternServer::devicesChanged);
    // A new hub knows no state. Without this, pages would get none after their greeting until the
    // next publish().
    if (!m_state.isEmpty())
        m_hub->publish(m_state);
    qCInfo(lcLectern, "Listening on port %d", int(tcp->serverPort()));
    return std::nullopt;
}

void LecternServer::stop() {
    // Makes a second stop harmless: start() and the destructor call it whether or not a run is on.
    if (!m_http)
        return;
    // Cut off first, as closeAll() emits devicesChanged and listeners would see a server half
    // stopped. The count is taken before the sockets go, and the signal is sent at the end, when
    // deviceCount() is already 0.
    m_hub->disconnect(this);
    const bool hadDevices = m_hub->count() > 0;
    m_hub->closeAll();
    m_tcp->close();
    m_tcp->abortHttpConnections();
    m_hub->deleteLater();
    m_http->deleteLater();
    // The objects live on until the event loop deletes them, so the pointers are cleared now for
    // isListening(), the paths and the counts to show the stop at once.
    m_hub = nullptr;
    m_http = nullptr;
    m_tcp = nullptr;
    m_keys = {};
    qCInfo(lcLectern, "Stopped");
    if (hadDevices)
        emit devicesChanged();
}

bool LecternServer::isListening() const {
    return m_tcp && m_tcp->isListening();
}

quint16 LecternServer::port() const {
    return isListening() ? m_tcp->serverPort() : 0;
}

QString LecternServer::pathOf(const QByteArray& key, QStringView page) const {
    if (!isListening())
        return {};
    return u'/' + QString::fromLatin1(key) + u'/' + page;
}

QString LecternServer::viewPath() const {
    return pathOf(m_keys.view, u"view");
}

QString LecternServer::overlayPath() const {
    return pathOf(m_keys.view, u"overlay");
}

QString LecternServer::controlPath() const {
    return pathOf(m_keys.control, u"control");
}

int LecternServer::deviceCount() const {
    return m_hub ? m_hub->count() : 0;
}

int LecternServer::connectionCount() const {
    return m_tcp ? m_tcp->connectionCount() : 0;
}

void LecternServer::publish(const QByteArray& stateJson) {
    // Kept even while stopped, for start() to pass on.
    m_state = stateJson;
    if (m_hub)
        m_hub->publish(stateJson);
}

void LecternServer::acceptSockets() {
    while (std::unique_ptr<QWebSocket> socket = m_http->nextPendingWebSocketConnection()) {
        // Left percent-encoded, the form in which route() expects a path.
        const QByteArray path = socket->requestUrl().path(QUrl::FullyEncoded).toUtf8();
        const LecternRoute route = m_http->router().route(LecternMethod::Get, path, false);
        if (route.answer != LecternRoute::Answer::Socket) {
            // Qt has completed the handshake by now: the page learns nothing but the close.
            qCInfo(lcLectern, "Refused a WebSocket");
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            // The event loop deletes it later, rather than the unique_ptr within this call.
            socket.release()->deleteLater();
            continue;
        }
        m_hub->add(std::move(socket), route.role);
    }
}
