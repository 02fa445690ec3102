/*
 * Queues outgoing frames under one mutex and writes them from a thread that the constructor
 * starts, so a sender never waits for the network. Opcode -1 is an internal mark that ends the
 * connection with no frame written. A close, an abort or an overfull queue sets m_closing, after
 * which new frames are ignored; finish() lets the thread empty the queue, then joins it.
 */
#include "lectern_page/server/lectern_peer.h"

#include "lectern_page/server/lectern_log.h"

#include <civetweb.h>

// The thread uses the mutex, the queue and the flags as soon as it starts, so m_thread must stay
// the last member declared.
LecternPeer::LecternPeer(mg_connection* connection, LecternRole role, int maxQueued)
    : m_connection(connection)
    , m_role(role)
    , m_maxQueued(maxQueued)
    , m_thread([this] { run(); }) {}

LecternPeer::~LecternPeer() {
    finish();
}

void LecternPeer::sendText(const QByteArray& text) {
    enqueue({MG_WEBSOCKET_OPCODE_TEXT, text});
}

void LecternPeer::ping() {
    enqueue({MG_WEBSOCKET_OPCODE_PING, {}});
}

void LecternPeer::pong(const QByteArray& payload) {
    enqueue({MG_WEBSOCKET_OPCODE_PONG, payload});
}

void LecternPeer::close(quint16 code) {
    // High byte first, as WebSocket asks: 1001 is 0x03e9 and goes out as 0x03, 0xe9.
    const char payload[2] = {char(code >> 8), char(code & 0xff)};
    enqueue({MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE, QByteArray(payload, 2)});
}

void LecternPeer::abort() {
    const std::lock_guard lock(m_mutex);
    if (m_closing)
        return;
    m_closing = true;
    m_queue.clear();
    m_queue.push_back({-1, {}});
    m_wake.notify_one();
}

void LecternPeer::finish() {
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        m_wake.notify_one();
    }
    if (m_thread.joinable())
        m_thread.join();
}

void LecternPeer::enqueue(Frame frame) {
    const std::lock_guard lock(m_mutex);
    if (m_closing || m_finished)
        return;
    if (frame.opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE) {
        // A close frame is let in even when the queue is full, since it is the last one.
        m_closing = true;
    } else if (int(m_queue.size()) >= m_maxQueued) {
        qCInfo(lcLectern, "Let go of a page that read nothing of %d messages", m_maxQueued);
        m_closing = true;
        m_queue.clear();
        frame = {-1, {}};
    }
    m_queue.push_back(std::move(frame));
    m_wake.notify_one();
}

void LecternPeer::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return !m_queue.empty() || m_finished; });
        if (m_queue.empty())
            return;
        Frame frame = std::move(m_queue.front());
        m_queue.pop_front();
        // Written without the lock, or a stalled network would block the GUI thread in enqueue().
        lock.unlock();
        // civetweb locks the connection for each frame, so that the connection's own thread may
        // write between them.
        const bool written =
            frame.opcode < 0 || mg_websocket_write(m_connection, frame.opcode, frame.data.constData(),
                                                   size_t(frame.data.size())) > 0;
        if (!written || frame.opcode < 0 || frame.opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE)
            endConnection();
        lock.lock();
        // Checked again under the lock, to discard frames that were queued during the write.
        if (!written || frame.opcode < 0 || frame.opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE) {
            m_closing = true;
            m_queue.clear();
        }
    }
}

void LecternPeer::endConnection() {
    // The connection's thread sees this at its next wake-up (the socket's poll interval) and
    // closes the connection.
    mg_disable_connection_keep_alive(m_connection);
}
