#pragma once

#include <QByteArrayView>
#include <QStringList>

// The second line behind the keys: a request must name, in its Host header, one of the addresses
// the window offers (or the machine itself) with the server's port, so that a page of another
// site whose name was made to point here (DNS rebinding) is refused; and a WebSocket must come
// from the server's own page, so that a page of another site that learnt a key cannot run the
// timer from a visitor's browser.

// Whether `host` (the Host header as it came) names one of `offered` (addresses as they go in a
// URL's host part: "192.168.1.20", "[fd00::2]"), the loopback addresses or "localhost", with no
// port or with `port`.
bool lecternHostAllowed(QByteArrayView host, quint16 port, const QStringList& offered);

// Whether a WebSocket upgrade's Origin header is the page's own origin, "http://" and the Host it
// named. A client that sends no Origin is no browser, and could send any: it passes.
bool lecternOriginAllowed(QByteArrayView origin, bool hasOrigin, QByteArrayView host);
