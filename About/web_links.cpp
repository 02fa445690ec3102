#include "About/web_links.h"

#include <QDesktopServices>
#include <QUrl>

QString makerWebAddress() { return QStringLiteral("https://lecternlamp.example.org/"); }

QString organisationWebAddress() { return QStringLiteral("https://podiumcrafts.example.org/"); }

void openWebAddress(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }
