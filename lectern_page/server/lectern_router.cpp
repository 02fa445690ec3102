/*
 * Decides the answer to a request from its method, path and body flag alone, without touching a
 * file or the network. route() first finds the key's role, then handles command paths, and last
 * looks up pages in the list of file names given at construction. The order of the checks matters:
 * a request without a known key gets 403 before anything else about it is looked at.
 */
#include "lectern_page/server/lectern_router.h"

#include "lectern_page/server/lectern_http_command.h"

#include <array>
#include <utility>

namespace {
constexpr QByteArrayView socketPage = "socket";
constexpr std::array htmlPages{QByteArrayView("view"), QByteArrayView("overlay"), QByteArrayView("control")};
constexpr QByteArrayView controlPage = "control";
constexpr QByteArrayView commandPrefix = "/command/";

// The first segment of the path and what follows it (empty, or starting with '/').
std::pair<QByteArrayView, QByteArrayView> firstSegment(QByteArrayView path) {
    // "/KEY/view" gives {"KEY", "/view"} and "/KEY" gives {"KEY", ""}; without a leading slash
    // both are empty, which roleOf() takes as no key.
    if (!path.startsWith('/'))
        return {{}, {}};
    path = path.sliced(1);
    const qsizetype slash = path.indexOf('/');
    if (slash < 0)
        return {path, {}};
    return {path.first(slash), path.sliced(slash)};
}
} // namespace

LecternRouter::LecternRouter(LecternKeys keys, QStringList files)
    : m_keys(std::move(keys))
    , m_files(std::move(files)) {}

LecternRole LecternRouter::roleOf(QByteArrayView path) const {
    const QByteArrayView key = firstSegment(path).first;
    // Both comparisons always run, so that the time taken does not say which key came close.
    const bool view = secretsEqual(key, m_keys.view);
    const bool control = secretsEqual(key, m_keys.control);
    // Keys that were never generated are empty, and an empty segment would match them.
    if (key.isEmpty() || m_keys.view.isEmpty())
        return LecternRole::None;
    return control ? LecternRole::Control : view ? LecternRole::View : LecternRole::None;
}

LecternRoute LecternRouter::route(LecternMethod method, QByteArrayView path, bool hasBody) const {
    using Answer = LecternRoute::Answer;
    const LecternRole role = roleOf(path);
    if (role == LecternRole::None)
        return {Answer::Forbidden, role, {}, {}};
    // Comes before the body check, as a command's POST may carry a body. For "/KEY/command/NAME"
    // the rest is "/command/NAME", and cutting the 9 characters of the prefix leaves NAME.
    if (const QByteArrayView rest = firstSegment(path).second; rest.startsWith(commandPrefix)) {
        if (role != LecternRole::Control)
            return {Answer::Forbidden, role, {}, {}};
        const std::optional<LecternHttpCommand> command =
            lecternHttpCommand(rest.sliced(commandPrefix.size()));
        if (!command)
            return {Answer::NotFound, role, {}, {}};
        const QByteArray name = command->name.toByteArray();
        if (method != LecternMethod::Post)
            return {Answer::MethodNotAllowed, role, {}, name};
        return {Answer::Command, role, {}, name};
    }
    if (hasBody)
        return {Answer::PayloadTooLarge, role, {}, {}};
    if (method == LecternMethod::Other || method == LecternMethod::Post)
        return {Answer::MethodNotAllowed, role, {}, {}};

    QByteArrayView page = firstSegment(path).second;
    // Exactly one more segment is allowed: "/KEY" and "/KEY/view/" both get 404.
    if (!page.startsWith('/') || page.sliced(1).contains('/'))
        return {Answer::NotFound, role, {}, {}};
    page = page.sliced(1);
    if (page == socketPage)
        return {Answer::Socket, role, {}, {}};
    for (QByteArrayView html : htmlPages) {
        if (page != html)
            continue;
        if (page == controlPage && role != LecternRole::Control)
            return {Answer::Forbidden, role, {}, {}};
        const QString file = QString::fromLatin1(html) + u".html";
        if (!m_files.contains(file))
            return {Answer::NotFound, role, {}, {}};
        return {Answer::File, role, file, {}};
    }
    // The name is compared as it came, still percent-encoded, and must be in the list. HTML names
    // are refused here, or a view key could fetch "control.html" past the role check above.
    const QString file = QString::fromUtf8(page);
    if (file.endsWith(u".html", Qt::CaseInsensitive) || !m_files.contains(file))
        return {Answer::NotFound, role, {}, {}};
    return {Answer::File, role, file, {}};
}

QByteArray LecternRouter::contentType(const QString& file) {
    static const std::array<std::pair<QStringView, const char*>, 9> types{{
        {u".html", "text/html; charset=utf-8"},
        {u".css", "text/css; charset=utf-8"},
        {u".js", "text/javascript; charset=utf-8"},
        {u".json", "application/json; charset=utf-8"},
        {u".svg", "image/svg+xml; charset=utf-8"},
        {u".png", "image/png"},
        {u".ico", "image/x-icon"},
        {u".woff2", "font/woff2"},
        {u".txt", "text/plain; charset=utf-8"},
    }};
    // No extension here is the ending of another, so their order does not matter.
    for (const auto& [extension, type] : types)
        if (file.endsWith(extension, Qt::CaseInsensitive))
            return type;
    return "application/octet-stream";
}
