/*
 * Checks a request's Host and Origin headers by comparing text, without looking any name up.
 * lecternHostAllowed() splits the header into name and port, checks the port if there is one, then
 * seeks the name among the loopback names and the offered addresses.
 */
#include "lectern_page/server/lectern_host_rules.h"

#include <QByteArray>

#include <array>

namespace {
// The host part and the port part of a Host header ("[::1]:8457" gives "[::1]" and "8457").
std::pair<QByteArrayView, QByteArrayView> split(QByteArrayView host) {
    // Stays -1 when there is no port. A bracketed address has colons of its own, so there only one
    // right after the bracket counts.
    qsizetype colon = -1;
    if (host.startsWith('[')) {
        const qsizetype end = host.indexOf(']');
        if (end < 0)
            return {{}, {}};
        if (end + 1 < host.size()) {
            if (host[end + 1] != ':')
                return {{}, {}};
            colon = end + 1;
        }
    } else {
        colon = host.lastIndexOf(':');
    }
    if (colon < 0)
        return {host, {}};
    return {host.first(colon), host.sliced(colon + 1)};
}

bool isPort(QByteArrayView text, quint16 port) {
    // Five digits at most keep toInt() from overflowing; 99999 converts but equals no quint16.
    if (text.isEmpty() || text.size() > 5)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return text.toInt() == port;
}
} // namespace

bool lecternHostAllowed(QByteArrayView host, quint16 port, const QStringList& offered) {
    host = host.trimmed();
    const auto [name, portText] = split(host);
    if (name.isEmpty())
        return false;
    // A header longer than its name held a colon, so "localhost:" is refused for its empty port
    // while "localhost" passes.
    if (host.size() > name.size() && !isPort(portText, port))
        return false;
    static constexpr std::array loopback{QByteArrayView("127.0.0.1"), QByteArrayView("[::1]"),
                                         QByteArrayView("localhost")};
    for (const QByteArrayView own : loopback)
        if (name.compare(own, Qt::CaseInsensitive) == 0)
            return true;
    const QString given = QString::fromLatin1(name);
    for (const QString& address : offered)
        if (given.compare(address, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool lecternOriginAllowed(QByteArrayView origin, bool hasOrigin, QByteArrayView host) {
    if (!hasOrigin)
        return true;
    const QByteArray own = "http://" + host.trimmed().toByteArray();
    return origin.trimmed().compare(own, Qt::CaseInsensitive) == 0;
}
