#pragma once

#include "lectern_page/server/lectern_command_guard.h"
#include "lectern_page/server/lectern_limits.h"
#include "lectern_page/server/lectern_router.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWebSocket>

#include <functional>
#include <list>
#include <memory>

// The pages' WebSockets of one run: greets each, sends the timer's state to all in the call that
// publishes it, keeps each alive and closes the ones gone silent, and turns a control page's
// commands, through the guard, into the function keys.
class LecternSocketHub : public QObject {
    Q_OBJECT
public:
    // `nowMs` is a monotonic clock in milliseconds for the commands' rate; the pings keep real time.
    LecternSocketHub(const LecternLimits& limits, std::function<qint64()> nowMs, QObject* parent = nullptr);
    ~LecternSocketHub() override;

    void add(std::unique_ptr<QWebSocket> socket, LecternRole role);
    void publish(const QByteArray& stateJson);
    // Closes every socket, telling each page the server is going away.
    void closeAll();
    int count() const { return int(m_peers.size()); }

signals:
    void command(int key);
    void devicesChanged();

private:
    struct Peer {
        QWebSocket* socket;
        LecternRole role;
        LecternRateLimit rate;
        int badMessages = 0;
        qint64 lastHeardMs = 0;
    };

    Peer* find(QWebSocket* socket);
    void received(QWebSocket* socket, const QString& message);
    void refuseBinary(QWebSocket* socket);
    void heard(QWebSocket* socket);
    void remove(QWebSocket* socket);
    void sendAlive();
    void pingOrDrop();

    LecternLimits m_limits;
    std::function<qint64()> m_nowMs;
    LecternCommandGuard m_guard;
    QElapsedTimer m_sinceStart;
    QString m_state;
    // When the last state or "alive" went out to every page.
    qint64 m_lastSentMs = 0;
    std::list<Peer> m_peers;
    QTimer m_alive;
    QTimer m_ping;
};
