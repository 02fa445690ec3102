#pragma once

#include <QStringList>

// The addresses other devices on the network can reach this machine at, as they are written in a
// URL's host part: of the interfaces that are up and running, not loopback, the IPv4 addresses
// first, then the IPv6 ones in brackets, less the link-local ones (they need a zone that browsers
// do not take in a URL).
QStringList lecternNetworkAddresses();
