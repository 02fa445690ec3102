/*
 * Walks the machine's network interfaces and gathers their IPv4 addresses as text, read afresh at
 * each call, so the list follows a change of network. It is empty when no interface qualifies.
 */
#include "lectern_page/server/lectern_network_addresses.h"

#include <QNetworkInterface>

QStringList lecternNetworkAddresses() {
    QStringList addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            const QHostAddress address = entry.ip();
            if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
                addresses.append(address.toString());
        }
    }
    // The same address may turn up on two interfaces; the first one found keeps its place.
    addresses.removeDuplicates();
    return addresses;
}
