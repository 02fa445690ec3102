#pragma once

// What the lectern page's tests use to talk to a server in the same process: a raw HTTP exchange,
// a page's WebSocket that keeps what it hears, and free ports. Every wait runs the event loop, as
// the server answers on the same thread, and ends at a deadline.

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <memory>

namespace lectern_test {

constexpr int deadlineMs = 5000;

struct HttpReply {
    int status = 0;                       // 0: the server closed the connection without an answer
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    QByteArray raw;
};

// Parses what has come so far; true once a whole answer is there (the head alone for a HEAD).
inline bool parseReply(const QByteArray& raw, bool headOnly, HttpReply& reply) {
    const qsizetype headEnd = raw.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    const QList<QByteArray> lines = raw.first(headEnd).split('\n');
    reply = {};
    reply.raw = raw;
    reply.status = lines.value(0).split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        reply.headers.insert(lines[i].first(colon).trimmed().toLower(), lines[i].sliced(colon + 1).trimmed());
    }
    reply.body = raw.sliced(headEnd + 4);
    if (headOnly)
        return true;
    return reply.body.size() >= reply.headers.value("content-length").toLongLong();
}

// Sends `request` as it is on a new connection and waits for the answer or the connection's end.
inline HttpReply exchange(quint16 port, const QByteArray& request, bool headOnly = false,
                          const QHostAddress& host = QHostAddress(QHostAddress::LocalHost)) {
    QTcpSocket socket;
    socket.connectToHost(host, port);
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, deadlineMs))
        return {};
    socket.write(request);
    QByteArray raw;
    HttpReply reply;
    // A server that neither answers nor closes leaves the reply empty.
    (void)QTest::qWaitFor(
        [&] {
            raw += socket.readAll();
            return parseReply(raw, headOnly, reply) || socket.state() == QAbstractSocket::UnconnectedState;
        },
        deadlineMs);
    raw += socket.readAll();
    if (!parseReply(raw, headOnly, reply))
        reply = {0, {}, {}, raw};
    return reply;
}

inline HttpReply get(quint16 port, const QByteArray& path, const QByteArray& method = "GET") {
    return exchange(port, method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", method == "HEAD");
}

// A first port such that it and the `count` - 1 after it are free on every interface now.
inline quint16 freePorts(int count) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::Any, 0))
            continue;
        const quint16 first = probe.serverPort();
        if (first > 65535 - count)
            continue;
        bool allFree = true;
        for (int i = 1; i < count && allFree; ++i) {
            QTcpServer next;
            allFree = next.listen(QHostAddress::Any, quint16(first + i));
        }
        if (allFree)
            return first;
    }
    return 0;
}

// A page's WebSocket and everything the server sent it, in order.
class Page {
public:
    Page() {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString& text) {
            messages.append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
    }

    bool open(quint16 port, const QString& path) {
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; },
                               deadlineMs);
    }

    bool closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    // The messages of this type heard so far.
    QList<QJsonObject> ofType(const QString& type) const {
        QList<QJsonObject> found;
        for (const QJsonObject& message : messages)
            if (message.value(u"type").toString() == type)
                found.append(message);
        return found;
    }

    bool waitFor(const QString& type, int count = 1) {
        return QTest::qWaitFor([&] { return ofType(type).size() >= count; }, deadlineMs);
    }

    QWebSocket socket;
    QList<QJsonObject> messages;
};

} // namespace lectern_test
