#pragma once

#include "lectern_page/lectern_service.h"
#include "lectern_page/server/lectern_limits.h"
#include "lectern_page/server/lectern_router.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class LecternSocketHub;
class LecternWebServer;

// One lectern page server: listens on every interface, makes the run's secrets, serves the pages,
// and keeps the pages' sockets. The plugin wraps one of these with the real limits; tests make
// their own with short times. Lives on the GUI thread; the web server's threads reach it only
// through the GUI thread's event loop.
class LecternServer : public QObject {
    Q_OBJECT
public:
    // `nowMs`, a monotonic clock in milliseconds for the commands' rate; a steady one if empty.
    explicit LecternServer(LecternLimits limits = {}, std::function<qint64()> nowMs = {},
                           QObject* parent = nullptr);
    ~LecternServer() override;

    // New secrets, then listening on `port` or the next free one of the following `portsToTry` - 1.
    // Returns the reason, for the user, when none could be bound. An earlier start is stopped first.
    [[nodiscard]] std::optional<QString> start(quint16 port, int portsToTry);
    void stop();
    bool isListening() const;
    quint16 port() const;

    const LecternKeys& keys() const { return m_keys; }
    // "/{view key}/view" and so on; empty while not listening.
    QString viewPath() const;
    QString overlayPath() const;
    QString controlPath() const;

    // Pages connected by WebSocket, and connections of any kind the server has admitted.
    int deviceCount() const;
    int connectionCount() const;

    void publish(const QByteArray& stateJson);

    // Who shows and clears the message to the speaker that a control page or a button sends; until
    // set, a message is refused.
    void setMessageHandlers(std::function<std::optional<LecternService::MessageRefusal>(const QString& ready,
                                                                                        const QString& text)>
                                show,
                            std::function<void()> clear);
    // Who runs the keys a control page or a button sends: nothing when the key ran, else why not
    // (the page's ack says `refused`, the button gets 409). Until set, a key runs nowhere.
    void setCommandHandler(std::function<std::optional<LecternService::CommandRefusal>(int key)> run);

signals:
    void devicesChanged();

private:
    QString pathOf(const QByteArray& key, QStringView page) const;

    LecternLimits m_limits;
    std::function<qint64()> m_nowMs;
    LecternKeys m_keys;
    QByteArray m_state;
    std::function<std::optional<LecternService::MessageRefusal>(const QString&, const QString&)>
        m_showMessage;
    std::function<void()> m_clearMessage;
    std::function<std::optional<LecternService::CommandRefusal>(int key)> m_runCommand;
    std::unique_ptr<LecternWebServer> m_web;
    // Deleted later when stopped, as a stop may come from within one of its signals.
    QPointer<LecternSocketHub> m_hub;
};
