#pragma once

#include <QStringList>

// The addresses other devices on the network can reach this machine at, as they are written in a
// URL's host part: the IPv4 addresses of the interfaces that are up and running, not loopback.
// The server listens on IPv4 alone (Debian's civetweb is built without IPv6, and the Windows build
// takes the same options), so an IPv6 address would be one no page could load from.
QStringList lecternNetworkAddresses();
