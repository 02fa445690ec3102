/*
 * Answers the HTTP requests of a run: the router chooses an answer from the method, the path and
 * the presence of a body, and answer() writes it. Plain requests go from handleRequest() straight
 * to answer(). An upgrade on a socket's path is left to Qt, and any other upgrade comes back
 * through missingHandler(). Responses are written by respond(), so pages and refusals carry the
 * same common headers.
 */
#include "lectern_page/server/lectern_http_server.h"

#include "lectern_page/server/lectern_log.h"
#include "lectern_page/server/lectern_page_texts.h"
#include "lectern_page/server/lectern_tcp_server.h"

#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

using StatusCode = QHttpServerResponder::StatusCode;

const QString LecternHttpServer::resourceFolder = QStringLiteral(":/lectern/web");

namespace {
constexpr auto plainText = "text/plain; charset=utf-8";

// Writes the response in the order HTTP needs: status line, headers, body. The length is taken
// from the full body even for HEAD, so callers pass the same body for both methods.
void respond(const QHttpServerRequest& request, QHttpServerResponder& responder, StatusCode status,
             const QByteArray& contentType, const QByteArray& body,
             std::initializer_list<std::pair<QByteArray, QByteArray>> extraHeaders = {}) {
    responder.writeStatusLine(status);
    responder.writeHeaders({
        {"Content-Type", contentType},
        {"Content-Length", QByteArray::number(body.size())},
        {"Cache-Control", "no-store"},
        {"Referrer-Policy", "no-referrer"},
        {"X-Content-Type-Options", "nosniff"},
        {"X-Frame-Options", "DENY"},
        {"Content-Security-Policy",
         "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self' data:; "
         "base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
    });
    responder.writeHeaders(extraHeaders);
    // A HEAD request gets the head a GET would, its length included, and no body.
    responder.writeBody(request.method() == QHttpServerRequest::Method::Head ? QByteArray() : body);
}

// Folds the methods other than GET and HEAD into one value, so the router has three cases to tell
// apart.
LecternMethod methodOf(const QHttpServerRequest& request) {
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        return LecternMethod::Get;
    case QHttpServerRequest::Method::Head:
        return LecternMethod::Head;
    default:
        return LecternMethod::Other;
    }
}

// As Qt's parser sees an upgrade: both headers, whatever their case.
bool isWebSocketUpgrade(const QHttpServerRequest& request) {
    // A missing header reads as empty and fails the test. Connection may hold a list, such as
    // "keep-alive, Upgrade", so it is searched rather than compared whole.
    return request.value("Upgrade").trimmed().compare("websocket", Qt::CaseInsensitive) == 0 &&
           request.value("Connection").toLower().contains("upgrade");
}

// An announced body counts as much as one already read: "Content-Length: 5" or any
// Transfer-Encoding is enough, while "Content-Length: 0" alone is not.
bool hasBody(const QHttpServerRequest& request) {
    const QByteArray length = request.value("Content-Length").trimmed();
    return !request.body().isEmpty() || !request.value("Transfer-Encoding").isEmpty() ||
           (!length.isEmpty() && length != "0");
}
} // namespace

// The TCP server is not owned here and is used on each request without a null check, so it must be
// there for as long as requests come in.
LecternHttpServer::LecternHttpServer(LecternRouter router, LecternTcpServer* tcpServer, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_router(std::move(router))
    , m_tcpServer(tcpServer) {}

QStringList LecternHttpServer::pageFiles() {
    return QDir(resourceFolder).entryList(QDir::Files);
}

bool LecternHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Told before the request is looked at, so that refusals and upgrades count as answered too.
    m_tcpServer->requestAnswered(socket);
    if (isWebSocketUpgrade(request)) {
        // Qt 6.4 asks here before it upgrades a connection: true hands the socket to its WebSocket
        // server, which answers the handshake; false has missingHandler() answer, then Qt closes.
        return routeOf(request).answer == LecternRoute::Answer::Socket;
    }
    answer(request, socket);
    return true;
}

// Routes the refused upgrade a second time, now to write the refusal that its route calls for.
void LecternHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    answer(request, socket);
}

// The path stays percent-encoded, so "/a%2Fb" reaches the router as written and not as "/a/b". The
// query is not part of it.
LecternRoute LecternHttpServer::routeOf(const QHttpServerRequest& request) const {
    return m_router.route(methodOf(request), request.url().path(QUrl::FullyEncoded).toUtf8(),
                          hasBody(request));
}

void LecternHttpServer::answer(const QHttpServerRequest& request, QTcpSocket* socket) {
    const LecternRoute route = routeOf(request);
    QHttpServerResponder responder = makeResponder(request, socket);
    using Answer = LecternRoute::Answer;
    switch (route.answer) {
    case Answer::File: {
        QFile file(resourceFolder + u'/' + route.file);
        if (!file.open(QIODevice::ReadOnly)) {
            respond(request, responder, StatusCode::NotFound, plainText, "Not Found");
            return;
        }
        QByteArray body = file.readAll();
        // The words must go in before respond() is called, since Content-Length is counted from
        // the body it is given. Other files are sent as they are stored.
        if (route.file.endsWith(u".html"))
            body = withPageTexts(body);
        respond(request, responder, StatusCode::Ok, LecternRouter::contentType(route.file), body);
        return;
    }
    // A plain request on a socket's path ends here, as handleRequest() passes an upgrade there on
    // to Qt. A 426 answer has to name the protocol wanted in its Upgrade header.
    case Answer::Socket:
        respond(request, responder, StatusCode::UpgradeRequired, plainText, "Upgrade Required",
                {{"Upgrade", "websocket"}, {"Connection", "Upgrade"}});
        return;
    case Answer::Forbidden:
        qCInfo(lcLectern, "Answered 403 Forbidden");
        respond(request, responder, StatusCode::Forbidden, plainText, "Forbidden");
        return;
    case Answer::NotFound:
        respond(request, responder, StatusCode::NotFound, plainText, "Not Found");
        return;
    case Answer::MethodNotAllowed:
        qCInfo(lcLectern, "Answered 405 Method Not Allowed");
        respond(request, responder, StatusCode::MethodNotAllowed, plainText, "Method Not Allowed",
                {{"Allow", "GET, HEAD"}});
        return;
    case Answer::PayloadTooLarge:
        qCInfo(lcLectern, "Answered 413 Payload Too Large");
        respond(request, responder, StatusCode::PayloadTooLarge, plainText, "Payload Too Large",
                {{"Connection", "close"}});
        // Unread bytes of the body could otherwise be taken for the next request on this
        // connection. disconnectFromHost() first sends what is still waiting to be written, so the
        // answer gets out before the socket closes.
        socket->disconnectFromHost();
        return;
    }
}
