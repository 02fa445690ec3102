/*
 * Forwards the service's calls to one LecternServer and relays its device changes to the receivers
 * given at the last start.
 */
#include "lectern_page/server/lectern_plugin.h"

#include "lectern_page/server/lectern_network_addresses.h"
#include "lectern_page/server/lectern_qr_code.h"
#include "lectern_page/server/lectern_server.h"

LecternPlugin::LecternPlugin(QObject* parent)
    : QObject(parent)
    , m_server(new LecternServer({}, {}, this)) {
    // m_events is read when the signal comes, so this one connection serves the receivers of each
    // later start.
    connect(m_server, &LecternServer::devicesChanged, this, [this] {
        if (m_events.devicesChanged)
            m_events.devicesChanged();
    });
}

LecternPlugin::~LecternPlugin() {
    // The program may be gone by now: its receivers hear nothing of this last stop.
    m_server->disconnect(this);
    // Stopped while the members still exist; the server is a child that the QObject base deletes
    // after them.
    m_server->stop();
}

std::optional<QString> LecternPlugin::start(quint16 port, int portsToTry, Events events) {
    // The earlier run's going away is still told to the earlier receivers.
    m_server->stop();
    m_events = std::move(events);
    // Handed over before listening, so that the first page's command finds its handler; the server
    // keeps them for the hub that its start() creates.
    m_server->setMessageHandlers(m_events.message, m_events.clearMessage);
    m_server->setCommandHandler(m_events.command);
    return m_server->start(port, portsToTry);
}

void LecternPlugin::stop() {
    m_server->stop();
}

bool LecternPlugin::isListening() const {
    return m_server->isListening();
}

quint16 LecternPlugin::port() const {
    return m_server->port();
}

QString LecternPlugin::viewPath() const {
    return m_server->viewPath();
}

QString LecternPlugin::overlayPath() const {
    return m_server->overlayPath();
}

QString LecternPlugin::controlPath() const {
    return m_server->controlPath();
}

QStringList LecternPlugin::networkAddresses() const {
    return lecternNetworkAddresses();
}

int LecternPlugin::deviceCount() const {
    return m_server->deviceCount();
}

void LecternPlugin::publish(const QByteArray& stateJson) {
    m_server->publish(stateJson);
}

QImage LecternPlugin::qrCode(const QString& text) const {
    return lecternQrCode(text);
}
