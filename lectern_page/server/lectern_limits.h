#pragma once

#include <QtGlobal>

#include <chrono>

// The server's limits and timings. The plugin uses these values; tests shorten the times.
struct LecternLimits {
    // Connections from the network that showed a key, alive at once (pages and sockets), and how
    // many of them one address may hold. A connection without a key is answered and closed at
    // once, so it holds none of this room.
    int maxConnections = 64;
    int connectionsPerAddress = 16;
    // The machine's own connections (the overlay in a streaming tool), beside the network's.
    int loopbackConnections = 64;
    // A request's head, and what an HTTP connection may send before its answer.
    qint64 maxRequestBytes = 8 * 1024;
    // A request's whole head must arrive within this time of the connection (or of the answer
    // before it); bytes that come in between do not extend it.
    std::chrono::milliseconds headDeadline{5'000};
    // Every page hears something at least this often (and at most a quarter more), a state or
    // "alive", so that it can tell a lost connection.
    std::chrono::milliseconds aliveEvery{1'000};
    // Each socket is pinged this often, and closed when it has answered nothing for `silentFor`.
    std::chrono::milliseconds pingEvery{5'000};
    std::chrono::milliseconds silentFor{20'000};
    // The largest message (and frame) a page may send.
    quint64 maxMessageBytes = 1024;
    // The largest body a button's command may carry (Companion sends none, or a few bytes); and how
    // long its request waits for the timer to run it before it is answered 503.
    qint64 maxCommandBodyBytes = 1024;
    std::chrono::milliseconds commandDeadline{2'000};
    // A socket that sends more messages that are no command than this is closed.
    int maxBadMessages = 16;

    // The web server's threads, one a connection: room for every connection it admits, and as many
    // again for heads on their way, each held until it has come or is overdue.
    int workerThreads() const { return 2 * maxConnections + loopbackConnections; }
};
