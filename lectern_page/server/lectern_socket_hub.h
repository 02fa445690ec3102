#pragma once

#include "lectern_page/lectern_service.h"
#include "lectern_page/server/lectern_command.h"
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
    // figures), and gives `done` its answer once the state the command changed has been published;
    // a command the program refuses (a modal window of its waits) is answered 409 with the reason.
    void runButtonCommand(const QByteArray& name, int key, std::function<void(LecternCommandAnswer)> done);
    // A button's message to the speaker (`message`), or its clearing (none), within the same rate;
    // a message the program refuses is answered 400 with the reason.
    void runButtonMessage(const QByteArray& name, std::optional<LecternMessageRequest> message,
                          std::function<void(LecternCommandAnswer)> done);

    // Who shows and clears the message to the speaker (the program, through the plugin); a message
    // with none set is refused as "not running".
    using ShowMessage = std::function<std::optional<LecternService::MessageRefusal>(const QString& ready,
                                                                                    const QString& text)>;
    void setMessageHandlers(ShowMessage show, std::function<void()> clear);
    // Who runs the control page's and the buttons' keys (the program, through the plugin): nothing
    // when the key ran, else why not; a key with none set runs nowhere.
    using RunCommand = std::function<std::optional<LecternService::CommandRefusal>(int key)>;
    void setCommandHandler(RunCommand run) { m_runCommand = std::move(run); }

    void publish(const QByteArray& stateJson);
    // Closes every socket, telling each page the server is going away.
    void closeAll();
    int count() const { return int(m_peers.size()); }

signals:
    void devicesChanged();

private:
    struct Peer {
        std::shared_ptr<LecternPeer> socket;
        LecternRateLimit rate;
        int badMessages = 0;
        qint64 lastHeardMs = 0;
    };

    Peer* find(const LecternPeer* socket);
    std::optional<LecternService::CommandRefusal> runCommand(int key);
    std::optional<LecternService::MessageRefusal>
    runMessage(const std::optional<LecternMessageRequest>& message);
    // The answer of a button's command once the state it changed has gone out.
    void answerAfterPublishing(const QByteArray& name, std::function<void(LecternCommandAnswer)> done);
    // Lets go of a page the hub itself closes; its connection's end is then no news.
    void drop(const LecternPeer* socket);
    void sendAlive();
    void pingOrDrop();

    LecternLimits m_limits;
    std::function<qint64()> m_nowMs;
    LecternCommandGuard m_guard;
    ShowMessage m_showMessage;
    RunCommand m_runCommand;
    std::function<void()> m_clearMessage;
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
