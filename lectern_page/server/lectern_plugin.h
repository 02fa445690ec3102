#pragma once

#include "lectern_page/lectern_service.h"

#include <QObject>

class LecternServer;

// The plugin's one object: the lectern page's server as the program loads it, with the real
// limits and timings.
class LecternPlugin : public QObject, public LecternService {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LecternService_iid)
    Q_INTERFACES(LecternService)
public:
    explicit LecternPlugin(QObject* parent = nullptr);
    ~LecternPlugin() override;

    std::optional<QString> start(quint16 port, int portsToTry, Events events) override;
    void stop() override;
    bool isListening() const override;
    quint16 port() const override;
    QString viewPath() const override;
    QString overlayPath() const override;
    QString controlPath() const override;
    QStringList networkAddresses() const override;
    int deviceCount() const override;
    void publish(const QByteArray& stateJson) override;
    QImage qrCode(const QString& text) const override;

private:
    LecternServer* m_server;
    Events m_events;
};
