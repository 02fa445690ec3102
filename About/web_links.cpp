#include "About/web_links.h"

#include <QDesktopServices>
#include <QUrl>

// Qt hands the address to the desktop's opener (xdg-open) as a detached process, so this returns
// at once; a missing browser is the desktop's business, not the program's.
void openWebAddress(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}
