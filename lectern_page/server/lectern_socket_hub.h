#pragma once

#include "lectern_page/server/lectern_command_guard.h"
#include "lectern_page/server/lectern_http_answer.h"
#include "lectern_page/server/lectern_limits.h"
#include "lectern_page/server/lectern_router.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <list>
#include <memory>

class LecternPeer;

// The pages' WebSockets of one run, on the GUI thread: greets each, sends the timer's state to all
// in the call that publishes it, keeps each alive and lets go of the ones gone silent, and turns a
// control page's commands, through the guard, into the function keys. What the sockets' own
// threads hear reaches it through the GUI thread's event loop.
class LecternSocketHub : public QObject {
    Q_OBJECT
public:
    // `nowMs` is a monotonic clock in milliseconds for the commands' rate; the pings keep real time.
    LecternSocketHub(const LecternLimits& limits, std::function<qint64()> nowMs, QObject* parent = nullptr);
    ~LecternSocketHub() override;

    void add(std::shared_ptr<LecternPeer> peer);
    void received(const std::shared_ptr<LecternPeer>& peer, const QByteArray& message);
    void heard(const std::shared_ptr<LecternPeer>& peer);
    // The page's connection has ended.
    void remove(const std::shared_ptr<LecternPeer>& peer);

    // A button's command by HTTP: runs `key` within the rate all buttons share (the control socket's
    // figures), and gives `done` its answer once the state the command changed has been published.
    void runButtonCommand(const QByteArray& name, int key, std::function<void(LecternCommandAnswer)> done);

    void publish(const QByteArray& stateJson);
    // Closes every socket, telling each page the server is going away.
    void closeAll();
    int count() const { return int(m_peers.size()); }

signals:
    void command(int key);
    void devicesChanged();

private:
    struct Peer {
        std::shared_ptr<LecternPeer> socket;
        LecternRateLimit rate;
        int badMessages = 0;
        qint64 lastHeardMs = 0;
    };

    Peer* find(const LecternPeer* socket);
    // Lets go of a page the hub itself closes; its connection's end is then no news.
    void drop(const LecternPeer* socket);
    void sendAlive();
    void pingOrDrop();

    LecternLimits m_limits;
    std::function<qint64()> m_nowMs;
    LecternCommandGuard m_guard;
    // One for every button together: a button opens a connection for each press.
    LecternRateLimit m_buttonRate = LecternCommandGuard::connectionRate();
    QElapsedTimer m_sinceStart;
    QByteArray m_state;
    // When the last state or "alive" went out to every page.
    qint64 m_lastSentMs = 0;
    std::list<Peer> m_peers;
    QTimer m_alive;
    QTimer m_ping;
};
