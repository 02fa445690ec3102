#pragma once

#include "lectern_page/server/lectern_router.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct mg_connection;

// One page's WebSocket. What the GUI thread sends it goes out on a thread of the page's own, so
// that a page whose network stalls keeps no other page and never the timer waiting; a page that
// lets more than `maxQueued` messages wait is one that reads nothing, and is let go.
class LecternPeer {
public:
    LecternPeer(mg_connection* connection, LecternRole role, int maxQueued = 64);
    ~LecternPeer();
    LecternPeer(const LecternPeer&) = delete;
    LecternPeer& operator=(const LecternPeer&) = delete;

    LecternRole role() const { return m_role; }

    void sendText(const QByteArray& text);
    void ping();
    void pong(const QByteArray& payload);
    // Sends a close frame with `code` after what is waiting, then ends the connection.
    void close(quint16 code);
    // Ends the connection without a word, as for a page whose network is gone.
    void abort();

    // The web server is closing the connection: the thread sends what is waiting (a close frame
    // among it) and ends; nothing is written to the connection after this returns. Called on the
    // connection's own thread.
    void finish();

private:
    struct Frame {
        int opcode;
        QByteArray data;
    };
    void enqueue(Frame frame);
    void run();
    void endConnection();

    mg_connection* const m_connection;
    const LecternRole m_role;
    const int m_maxQueued;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Frame> m_queue;
    bool m_closing = false;  // a close or an abort was asked: nothing more is queued
    bool m_finished = false; // the connection is going: the thread ends once the queue is sent
    std::thread m_thread;
};
