#include "About/web_addresses.h"

// The two addresses live here and nowhere else; both lie under a domain reserved for examples.
QString makerWebAddress() {
    return QStringLiteral("https://lecternlamp.example.org/");
}

QString organisationWebAddress() {
    return QStringLiteral("https://podiumcrafts.example.org/");
}
