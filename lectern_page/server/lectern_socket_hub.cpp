/*
 * Keeps the list of connected pages, sends them the state and runs the commands that come from
 * control pages and from buttons. Calls arrive on one thread, so no lock guards the list, but a
 * page may be gone when its call comes: received(), heard() and remove() look it up first. A
 * page's command is answered with an ack on its socket, a button's through the `done` callback.
 * Two timers watch for silence in each direction: one sends "alive" after a lull, the other pings
 * the pages and drops those not heard from.
 */
#include "lectern_page/server/lectern_socket_hub.h"

#include "lectern_page/server/lectern_command.h"
#include "lectern_page/server/lectern_log.h"
#include "lectern_page/server/lectern_peer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
constexpr quint16 closeGoingAway = 1001;
constexpr quint16 closePolicyViolated = 1008;

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray ack(const QString& id, const QString& result) {
    return json({{u"type"_s, u"ack"_s}, {u"id"_s, id}, {u"result"_s, result}});
}

// A message the program did not show (`invalid`), or a key it did not run (`refused`): the page
// says why.
QByteArray refusedAck(const QString& id, const QString& result,
                      const LecternService::MessageRefusal& refusal) {
    return json({{u"type"_s, u"ack"_s},
                 {u"id"_s, id},
                 {u"result"_s, result},
                 {u"error"_s, refusal.error},
                 {u"reason"_s, refusal.reason}});
}
} // namespace

LecternSocketHub::LecternSocketHub(const LecternLimits& limits, std::function<qint64()> nowMs,
                                   QObject* parent)
    : QObject(parent)
    , m_limits(limits)
    , m_nowMs(std::move(nowMs)) {
    m_sinceStart.start();
    // A page hears "alive" only where it would otherwise hear nothing for aliveEvery: while the
    // clock runs, its state each second is sign enough, and fifty pages cost a third as much.
    m_alive.setInterval(m_limits.aliveEvery / 4);
    connect(&m_alive, &QTimer::timeout, this, &LecternSocketHub::sendAlive);
    m_alive.start();
    m_ping.setInterval(m_limits.pingEvery);
    connect(&m_ping, &QTimer::timeout, this, &LecternSocketHub::pingOrDrop);
    m_ping.start();
}

LecternSocketHub::~LecternSocketHub() {
    for (Peer& peer : m_peers)
        peer.socket->abort();
}

void LecternSocketHub::add(std::shared_ptr<LecternPeer> socket) {
    const LecternRole role = socket->role();
    // The moment of joining counts as the first sign of life: with 0 instead, a page joining a hub
    // older than silentFor would be dropped at the next ping.
    m_peers.push_back({socket, LecternCommandGuard::connectionRate(), 0, m_sinceStart.elapsed()});
    const QString roleName = role == LecternRole::Control ? u"control"_s : u"view"_s;
    socket->sendText(json({{u"type"_s, u"hello"_s}, {u"role"_s, roleName}}));
    if (!m_state.isEmpty())
        socket->sendText(m_state);
    qCInfo(lcLectern, "A %s page connected", qUtf8Printable(roleName));
    emit devicesChanged();
}

void LecternSocketHub::publish(const QByteArray& stateJson) {
    m_state = stateJson;
    // A state counts as a sign of life, which puts off the next "alive".
    m_lastSentMs = m_sinceStart.elapsed();
    for (const Peer& peer : m_peers)
        peer.socket->sendText(m_state);
}

void LecternSocketHub::closeAll() {
    const bool hadPeers = !m_peers.empty();
    std::list<Peer> peers;
    // Emptied before the closing, so that receivers of devicesChanged count 0 and a later remove()
    // for these sockets finds nothing to report twice.
    peers.swap(m_peers);
    for (Peer& peer : peers)
        peer.socket->close(closeGoingAway);
    if (hadPeers)
        emit devicesChanged();
}

// The pointer stays valid while other pages come and go, as the peers are in a std::list; it is
// null when the page has been dropped.
LecternSocketHub::Peer* LecternSocketHub::find(const LecternPeer* socket) {
    const auto found = std::find_if(m_peers.begin(), m_peers.end(),
                                    [socket](const Peer& peer) { return peer.socket.get() == socket; });
    return found == m_peers.end() ? nullptr : &*found;
}

void LecternSocketHub::received(const std::shared_ptr<LecternPeer>& socket, const QByteArray& message) {
    Peer* peer = find(socket.get());
    if (!peer)
        return;
    // Even a message that cannot be parsed shows that the page is there.
    peer->lastHeardMs = m_sinceStart.elapsed();
    const std::optional<LecternCommand> command = parseLecternCommand(message);
    if (!command) {
        // Counted over the socket's whole life: with a limit of 3, the first three bad messages
        // get an error and the fourth ends the connection.
        if (++peer->badMessages > m_limits.maxBadMessages) {
            qCInfo(lcLectern, "Closed a socket that sent more than %d bad messages", m_limits.maxBadMessages);
            socket->close(closePolicyViolated);
            drop(socket.get());
            return;
        }
        socket->sendText(json({{u"type"_s, u"error"_s}, {u"reason"_s, u"bad message"_s}}));
        return;
    }
    // Refused before the guard is asked, so that a view page's ids and rate leave no trace in it.
    if (socket->role() != LecternRole::Control) {
        qCInfo(lcLectern, "Refused a command from a view page");
        socket->sendText(ack(command->id, u"refused"_s));
        return;
    }
    // The rate is the page's own, while the guard is the hub's and sees the ids from all control
    // pages.
    switch (m_guard.admit(command->id, peer->rate, m_nowMs())) {
    case LecternCommandGuard::Verdict::Run:
        // The answer goes out after the command, so that the state it changed reaches the page first.
        if (command->kind == LecternCommand::Kind::Key) {
            // After this call use just the socket and the command: the hub and `peer` may be gone,
            // as told in runCommand().
            if (const auto refusal = runCommand(command->key)) {
                socket->sendText(refusedAck(command->id, u"refused"_s, *refusal));
                break;
            }
        } else {
            std::optional<LecternMessageRequest> message;
            if (command->kind == LecternCommand::Kind::Message)
                message = LecternMessageRequest{command->ready, command->text};
            if (const auto refusal = runMessage(message)) {
                socket->sendText(refusedAck(command->id, u"invalid"_s, *refusal));
                break;
            }
        }
        socket->sendText(ack(command->id, u"done"_s));
        break;
    case LecternCommandGuard::Verdict::Repeat:
        socket->sendText(ack(command->id, u"repeat"_s));
        break;
    case LecternCommandGuard::Verdict::Rate:
        socket->sendText(ack(command->id, u"rate"_s));
        break;
    }
}

void LecternSocketHub::runButtonCommand(const QByteArray& name, int key,
                                        std::function<void(LecternCommandAnswer)> done) {
    // One bucket for all buttons, keys and messages alike, as an HTTP request has no page entry to
    // hold a rate.
    if (!m_buttonRate.take(m_nowMs())) {
        qCInfo(lcLectern, "Refused a button's command over the rate");
        LecternCommandAnswer answer = lecternCommandRefusal(429, "rate");
        answer.retryAfterSeconds = 1;
        done(answer);
        return;
    }
    // Posted before the command runs, as Stop may open the name prompt and not return until it is
    // answered (its own event loop runs the posted calls meanwhile). A refusal comes back at once,
    // before the posted answer, which then finds the button answered.
    const auto answered = std::make_shared<bool>(false);
    // The flag is shared, as `once` is copied into the posted answer. On a refusal the 409 sets
    // it, and the posted answer then does nothing; a second `done` would set the caller's promise
    // twice, which throws.
    const auto once = [answered, done = std::move(done)](const LecternCommandAnswer& answer) {
        if (!std::exchange(*answered, true))
            done(answer);
    };
    answerAfterPublishing(name, once);
    // `once` and the refusal are locals, still there if the hub went during the call.
    if (const auto refusal = runCommand(key))
        once({409, json({{u"ok"_s, false}, {u"error"_s, refusal->error}, {u"reason"_s, refusal->reason}})});
}

void LecternSocketHub::runButtonMessage(const QByteArray& name, std::optional<LecternMessageRequest> message,
                                        std::function<void(LecternCommandAnswer)> done) {
    if (!m_buttonRate.take(m_nowMs())) {
        qCInfo(lcLectern, "Refused a button's message over the rate");
        LecternCommandAnswer answer = lecternCommandRefusal(429, "rate");
        answer.retryAfterSeconds = 1;
        done(answer);
        return;
    }
    if (const auto refusal = runMessage(message)) {
        done({400, json({{u"ok"_s, false}, {u"error"_s, refusal->error}, {u"reason"_s, refusal->reason}})});
        return;
    }
    answerAfterPublishing(name, std::move(done));
}

void LecternSocketHub::answerAfterPublishing(const QByteArray& name,
                                             std::function<void(LecternCommandAnswer)> done) {
    // m_state is read when this runs, not when it is made.
    const auto answer = [this, name, done = std::move(done)] {
        QJsonObject answer{{u"ok"_s, true}, {u"command"_s, QString::fromLatin1(name)}};
        // A state that is empty or no JSON object gives an empty object, and the answer then holds
        // just `ok` and `command`.
        const QJsonObject state = QJsonDocument::fromJson(m_state).object();
        for (const QString& field : {u"running"_s, u"clock"_s, u"signal"_s, u"message"_s})
            if (state.contains(field))
                answer.insert(field, state.value(field));
        done({200, json(answer)});
    };
    // Posted twice: the state the command changed, which the program publishes at the end of the
    // command's event, goes out before the answer reads it.
    QMetaObject::invokeMethod(
        this, [this, answer] { QMetaObject::invokeMethod(this, answer, Qt::QueuedConnection); },
        Qt::QueuedConnection);
}

void LecternSocketHub::setMessageHandlers(ShowMessage show, std::function<void()> clear) {
    m_showMessage = std::move(show);
    m_clearMessage = std::move(clear);
}

std::optional<LecternService::CommandRefusal> LecternSocketHub::runCommand(int key) {
    // A copy: Stop may open the name prompt, in whose event loop the server may stop and this hub
    // go; nothing of it is touched after the call.
    const RunCommand run = m_runCommand;
    if (!run)
        return std::nullopt;
    std::optional<LecternService::CommandRefusal> refusal = run(key);
    if (refusal)
        qCInfo(lcLectern, "Refused a command: %s", qUtf8Printable(refusal->error));
    return refusal;
}

std::optional<LecternService::MessageRefusal>
LecternSocketHub::runMessage(const std::optional<LecternMessageRequest>& message) {
    // Both handlers must be set, even for a message that needs just one of them.
    if (!m_showMessage || !m_clearMessage)
        return LecternService::MessageRefusal{u"not running"_s, {}};
    if (!message) {
        m_clearMessage();
        return std::nullopt;
    }
    return m_showMessage(message->ready, message->text);
}

void LecternSocketHub::heard(const std::shared_ptr<LecternPeer>& socket) {
    if (Peer* peer = find(socket.get()))
        peer->lastHeardMs = m_sinceStart.elapsed();
}

void LecternSocketHub::remove(const std::shared_ptr<LecternPeer>& socket) {
    // A socket that drop() or closeAll() took out earlier was already reported.
    if (!find(socket.get()))
        return;
    drop(socket.get());
    qCInfo(lcLectern, "A page went away");
}

void LecternSocketHub::drop(const LecternPeer* socket) {
    const auto found = std::find_if(m_peers.begin(), m_peers.end(),
                                    [socket](const Peer& peer) { return peer.socket.get() == socket; });
    if (found == m_peers.end())
        return;
    // Releases the list's share alone; each caller holds a shared_ptr of its own, so `socket`
    // stays valid until this returns.
    m_peers.erase(found);
    emit devicesChanged();
}

void LecternSocketHub::sendAlive() {
    const qint64 now = m_sinceStart.elapsed();
    // Checked four times per aliveEvery: with 4 s, the timer ticks each second and a page waits
    // about 5 s at most for a sign.
    if (now - m_lastSentMs < m_limits.aliveEvery.count())
        return;
    m_lastSentMs = now;
    const QByteArray alive = json({{u"type"_s, u"alive"_s}});
    for (const Peer& peer : m_peers)
        peer.socket->sendText(alive);
}

void LecternSocketHub::pingOrDrop() {
    const qint64 now = m_sinceStart.elapsed();
    // Gathered first, as drop() erases from the list this loop walks and emits a signal whose
    // receivers may do more.
    std::vector<std::shared_ptr<LecternPeer>> silent;
    for (const Peer& peer : m_peers) {
        // A browser answers a ping with a pong by itself, so a page that is idle but connected can
        // still be heard.
        if (now - peer.lastHeardMs > m_limits.silentFor.count())
            silent.push_back(peer.socket);
        else
            peer.socket->ping();
    }
    for (const std::shared_ptr<LecternPeer>& socket : silent) {
        qCInfo(lcLectern, "Dropped a socket silent for %lld ms",
               static_cast<long long>(m_limits.silentFor.count()));
        // An abort, since a close frame would wait behind messages that the page does not read.
        socket->abort();
        drop(socket.get());
    }
}
