/*
 * Runs one lectern page server at a time out of two parts: a web server with threads of its own
 * and a hub that lives on this object's thread. start() makes new keys, a hub and a web server on
 * the first port that binds; the web server's callbacks post to the hub through the event loop.
 * stop() takes the two down in the reverse order. Handlers and the last state are kept here across
 * runs and given to each new hub.
 */
#include "lectern_page/server/lectern_server.h"

#include "lectern_page/server/lectern_log.h"
#include "lectern_page/server/lectern_page_texts.h"
#include "lectern_page/server/lectern_peer.h"
#include "lectern_page/server/lectern_socket_hub.h"
#include "lectern_page/server/lectern_web_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <future>

namespace {
const QString resourceFolder = QStringLiteral(":/lectern/web");

// The pages as this run serves them, the HTML ones in the program's language.
LecternPageFiles pageFiles() {
    LecternPageFiles files;
    const QStringList names = QDir(resourceFolder).entryList(QDir::Files);
    for (const QString& name : names) {
        QFile file(resourceFolder + u'/' + name);
        // A file that cannot be read is left out, so the router, which is given these names,
        // answers 404 for it.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray body = file.readAll();
        if (name.endsWith(u".html"))
            body = withPageTexts(body);
        files.insert(name, body);
    }
    return files;
}
} // namespace

LecternServer::LecternServer(LecternLimits limits, std::function<qint64()> nowMs, QObject* parent)
    : QObject(parent)
    , m_limits(limits)
    , m_nowMs(std::move(nowMs)) {
    if (!m_nowMs) {
        // Copies of the function, such as the hub's, share this one clock.
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        m_nowMs = [clock] { return clock->elapsed(); };
    }
}

LecternServer::~LecternServer() {
    stop();
}

std::optional<QString> LecternServer::start(quint16 port, int portsToTry) {
    stop();
    // Port 8080 with 10 tries ends at 8089, 65530 with 10 at 65535; 0 tries or fewer count as one.
    const int last = std::min(int(port) + std::max(portsToTry, 1) - 1, 65535);
    m_keys = LecternKeys::generate();
    auto* hub = new LecternSocketHub(m_limits, m_nowMs, this);
    // Each socket's news is posted to the hub, which outlives the web server's threads.
    const auto post = [hub](auto call) {
        // The callbacks run on the web server's threads; queued, the call runs on the hub's
        // thread, where the list of pages needs no lock.
        QMetaObject::invokeMethod(hub, std::move(call), Qt::QueuedConnection);
    };
    // The captured shared_ptr keeps a peer alive until its posted call has run.
    LecternWebServer::Sockets sockets{
        [post, hub](std::shared_ptr<LecternPeer> peer) { post([hub, peer] { hub->add(peer); }); },
        [post, hub](std::shared_ptr<LecternPeer> peer, QByteArray text) {
            post([hub, peer, text] { hub->received(peer, text); });
        },
        [post, hub](std::shared_ptr<LecternPeer> peer) { post([hub, peer] { hub->heard(peer); }); },
        [post, hub](std::shared_ptr<LecternPeer> peer) { post([hub, peer] { hub->remove(peer); }); },
        [post, hub, deadline = m_limits.commandDeadline](QByteArray name, LecternHttpCommand command,
                                                         LecternMessageRequest message) {
            // Shared with the posted call, which may outlast this function when the deadline
            // passes first.
            auto promise = std::make_shared<std::promise<LecternCommandAnswer>>();
            std::future<LecternCommandAnswer> answer = promise->get_future();
            post([hub, name, command, message, promise] {
                // set_value throws on a second call, so the hub must answer at most once.
                const auto done = [promise](LecternCommandAnswer given) { promise->set_value(given); };
                if (command.kind == LecternHttpCommand::Kind::Key)
                    hub->runButtonCommand(name, command.key, done);
                else if (command.kind == LecternHttpCommand::Kind::Message)
                    hub->runButtonMessage(name, message, done);
                else
                    hub->runButtonMessage(name, std::nullopt, done);
            });
            // Waited for with a deadline: the GUI thread may be stopping the server, which waits for
            // this thread; a hub gone before its answer leaves the promise broken.
            try {
                if (answer.wait_for(deadline) == std::future_status::ready)
                    return answer.get();
            } catch (const std::future_error&) {
            }
            return lecternCommandRefusal(503, "not running");
        },
    };
    const LecternPageFiles files = pageFiles();
    QString lastError;
    // An int, as a quint16 would wrap from 65535 to 0 and never pass `last`.
    for (int candidate = port; candidate <= last; ++candidate) {
        auto web = std::make_unique<LecternWebServer>(m_limits, LecternRouter(m_keys, files.keys()), files,
                                                      lecternBusyPage(), sockets);
        if (const std::optional<QString> error = web->listen(quint16(candidate))) {
            lastError = *error;
            continue;
        }
        m_web = std::move(web);
        break;
    }
    if (!m_web) {
        // No web server is left to post to it, so the hub can go at once.
        delete hub;
        m_keys = {};
        qCWarning(lcLectern, "No port from %d to %d could be bound", int(port), last);
        if (last == port)
            return tr("The lectern page cannot listen on port %1: %2").arg(port).arg(lastError);
        return tr("The lectern page cannot listen on any port from %1 to %2: %3")
            .arg(port)
            .arg(last)
            .arg(lastError);
    }
    // Calls that sockets have posted meanwhile wait for the event loop, so the hub has its
    // handlers and state before it adds a page.
    m_hub = hub;
    m_hub->setMessageHandlers(m_showMessage, m_clearMessage);
    m_hub->setCommandHandler(m_runCommand);
    connect(m_hub, &LecternSocketHub::devicesChanged, this, &LecternServer::devicesChanged);
    if (!m_state.isEmpty())
        m_hub->publish(m_state);
    qCInfo(lcLectern, "Listening on port %d", int(m_web->port()));
    return std::nullopt;
}

void LecternServer::stop() {
    if (!m_web)
        return;
    // Cut off first, so that closeAll() does not report the change midway; it is told once at the
    // end, when isListening() is false and the count is 0.
    m_hub->disconnect(this);
    const bool hadDevices = m_hub->count() > 0;
    // Queues the close frames while the connections still exist; ending the web server then lets
    // them go out.
    m_hub->closeAll();
    // Returns once civetweb's threads have ended: nothing is posted to the hub after it.
    m_web.reset();
    m_hub->deleteLater();
    m_hub = nullptr;
    m_keys = {};
    qCInfo(lcLectern, "Stopped");
    if (hadDevices)
        emit devicesChanged();
}

bool LecternServer::isListening() const {
    return m_web != nullptr;
}

quint16 LecternServer::port() const {
    return m_web ? m_web->port() : 0;
}

QString LecternServer::pathOf(const QByteArray& key, QStringView page) const {
    if (!isListening())
        return {};
    // The key is base64url and stands in the path unescaped.
    return u'/' + QString::fromLatin1(key) + u'/' + page;
}

QString LecternServer::viewPath() const {
    return pathOf(m_keys.view, u"view");
}

QString LecternServer::overlayPath() const {
    return pathOf(m_keys.view, u"overlay");
}

QString LecternServer::controlPath() const {
    return pathOf(m_keys.control, u"control");
}

int LecternServer::deviceCount() const {
    return m_hub ? m_hub->count() : 0;
}

int LecternServer::connectionCount() const {
    return m_web ? m_web->connectionCount() : 0;
}

void LecternServer::setMessageHandlers(
    std::function<std::optional<LecternService::MessageRefusal>(const QString& ready, const QString& text)>
        show,
    std::function<void()> clear) {
    // Kept for the hubs of later starts as well.
    m_showMessage = std::move(show);
    m_clearMessage = std::move(clear);
    if (m_hub)
        m_hub->setMessageHandlers(m_showMessage, m_clearMessage);
}

void LecternServer::setCommandHandler(
    std::function<std::optional<LecternService::CommandRefusal>(int key)> run) {
    m_runCommand = std::move(run);
    if (m_hub)
        m_hub->setCommandHandler(m_runCommand);
}

void LecternServer::publish(const QByteArray& stateJson) {
    // Kept even while stopped, so that a page of the next run gets the state on connecting.
    m_state = stateJson;
    if (m_hub)
        m_hub->publish(stateJson);
}
