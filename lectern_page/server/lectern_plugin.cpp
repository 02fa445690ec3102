#include "lectern_page/server/lectern_plugin.h"

// A stand-in until the server is written.
LecternPlugin::LecternPlugin(QObject* parent)
    : QObject(parent) {}
LecternPlugin::~LecternPlugin() = default;
std::optional<QString> LecternPlugin::start(quint16, int, Events) {
    return tr("The lectern page's server is not built yet.");
}
void LecternPlugin::stop() {}
bool LecternPlugin::isListening() const {
    return false;
}
quint16 LecternPlugin::port() const {
    return 0;
}
QString LecternPlugin::viewPath() const {
    return {};
}
QString LecternPlugin::overlayPath() const {
    return {};
}
QString LecternPlugin::controlPath() const {
    return {};
}
QStringList LecternPlugin::networkAddresses() const {
    return {};
}
int LecternPlugin::deviceCount() const {
    return 0;
}
void LecternPlugin::publish(const QByteArray&) {}
QImage LecternPlugin::qrCode(const QString&) const {
    return {};
}
