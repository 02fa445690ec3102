/*
 * Sorts the addresses of the usable interfaces into an IPv4 and an IPv6 list and joins the two.
 * The result is empty when no interface qualifies.
 */
#include "lectern_page/server/lectern_network_addresses.h"

#include <QNetworkInterface>

QStringList lecternNetworkAddresses() {
    QStringList ipv4;
    QStringList ipv6;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            const QHostAddress address = entry.ip();
            if (address.isLoopback())
                continue;
            // Without the brackets, the colons of an IPv6 address would run into the one before
            // the port. Addresses of other protocols are dropped.
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                ipv4.append(address.toString());
            else if (address.protocol() == QAbstractSocket::IPv6Protocol && !address.isLinkLocal())
                ipv6.append(u'[' + address.toString() + u']');
        }
    }
    // The first of several equal addresses stays, so the order of the interfaces is kept.
    ipv4.removeDuplicates();
    ipv6.removeDuplicates();
    return ipv4 + ipv6;
}
