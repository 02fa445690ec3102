/*
 * Writes complete HTTP/1.1 answers as bytes. The public functions choose a status, a content type
 * and any extra headers, and the local answer() puts them together, so the protective headers are
 * set in one place and go out with refusals as well as pages.
 */
#include "lectern_page/server/lectern_http_answer.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {
constexpr auto plainText = "text/plain; charset=utf-8";
using Header = std::pair<QByteArray, QByteArray>;

// Names and values are written as they come, so neither may contain a line break, which would
// begin a new header.
QByteArray answer(QByteArrayView statusLine, const QByteArray& contentType, const QByteArray& body,
                  bool headOnly, bool close, std::initializer_list<Header> extraHeaders = {}) {
    QByteArray text = "HTTP/1.1 " + statusLine.toByteArray() + "\r\n";
    // The length is the body's even when headOnly leaves the body out. The policy starts from
    // 'none' and opens only what is listed: scripts and styles must come from this server, and
    // inline ones do not run.
    const std::initializer_list<Header> headers{
        {"Content-Type", contentType},
        {"Content-Length", QByteArray::number(body.size())},
        {"Cache-Control", "no-store"},
        {"Referrer-Policy", "no-referrer"},
        {"X-Content-Type-Options", "nosniff"},
        {"X-Frame-Options", "DENY"},
        {"Content-Security-Policy",
         "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self' data:; "
         "base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
    };
    for (const auto& [name, value] : headers)
        text += name + ": " + value + "\r\n";
    for (const auto& [name, value] : extraHeaders)
        text += name + ": " + value + "\r\n";
    if (close)
        text += "Connection: close\r\n";
    // The empty line ends the head, so all headers must be added before it.
    text += "\r\n";
    if (!headOnly)
        text += body;
    return text;
}
} // namespace

QByteArray lecternAnswer(const LecternRoute& route, bool headOnly, bool close,
                         const LecternPageFiles& files) {
    using Answer = LecternRoute::Answer;
    switch (route.answer) {
    case Answer::File: {
        // constFind() neither inserts nor detaches, so the shared hash is only read here; a name
        // it lacks becomes a 404.
        const auto file = files.constFind(route.file);
        if (file == files.constEnd())
            return answer("404 Not Found", plainText, "Not Found", headOnly, close);
        return answer("200 OK", LecternRouter::contentType(route.file), *file, headOnly, close);
    }
    case Answer::Socket:
        // A plain request on a socket's path: 426 has to name the protocol wanted, which the
        // Upgrade header does.
        return answer("426 Upgrade Required", plainText, "Upgrade Required", headOnly, close,
                      {{"Upgrade", "websocket"}, {"Connection", "Upgrade"}});
    case Answer::Forbidden:
        return lecternForbiddenAnswer(headOnly);
    case Answer::Command: // answered by the web server itself, never as a page
    case Answer::NotFound:
        return answer("404 Not Found", plainText, "Not Found", headOnly, close);
    case Answer::MethodNotAllowed:
        return answer("405 Method Not Allowed", plainText, "Method Not Allowed", headOnly, close,
                      {{"Allow", "GET, HEAD"}});
    // Closes whatever `close` says, since the unread rest of a body could otherwise be taken for
    // the next request.
    case Answer::PayloadTooLarge:
        return answer("413 Payload Too Large", plainText, "Payload Too Large", headOnly, true);
    }
    // Each case above returns, so only a value that none of them names comes here.
    return answer("404 Not Found", plainText, "Not Found", headOnly, close);
}

QByteArray lecternBusyAnswer(const QByteArray& page, bool headOnly) {
    return answer("503 Service Unavailable", "text/html; charset=utf-8", page, headOnly, true,
                  {{"Retry-After", "10"}});
}

QByteArray lecternCommandAnswer(const LecternCommandAnswer& command, bool headOnly) {
    static const std::array<std::pair<int, const char*>, 10> reasons{{
        {200, "OK"},
        {400, "Bad Request"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {409, "Conflict"},
        {413, "Payload Too Large"},
        {429, "Too Many Requests"},
        {503, "Service Unavailable"},
        {500, "Internal Server Error"},
    }};
    QByteArray line = QByteArray::number(command.status);
    // Adds the reason to the number: 409 becomes "409 Conflict". A new status needs an entry in
    // the table, or it goes out without a reason.
    for (const auto& [status, reason] : reasons)
        if (status == command.status)
            line += QByteArray(" ") + reason;
    const QByteArray type = "application/json; charset=utf-8";
    const bool close = command.status != 200;
    // HTTP requires a 405 to say which methods are allowed. It is settled first, so a 405 carries
    // no Retry-After even with a retry time set.
    if (command.status == 405)
        return answer(line, type, command.json, headOnly, close, {{"Allow", "POST"}});
    // Zero, the default, means that no time to wait is given.
    if (command.retryAfterSeconds > 0)
        return answer(line, type, command.json, headOnly, close,
                      {{"Retry-After", QByteArray::number(command.retryAfterSeconds)}});
    return answer(line, type, command.json, headOnly, close);
}

LecternCommandAnswer lecternCommandRefusal(int status, QByteArrayView error) {
    // The raw string ends with the quote that opens the value. `error` goes in unescaped, so it
    // must hold no quote, backslash or control character; "busy" gives
    // {"ok":false,"error":"busy"}.
    return {status, R"({"ok":false,"error":")" + error.toByteArray() + "\"}"};
}

QByteArray lecternForbiddenAnswer(bool headOnly) {
    return answer("403 Forbidden", plainText, "Forbidden", headOnly, true);
}
