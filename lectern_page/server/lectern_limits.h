#pragma once

#include <QtGlobal>

#include <chrono>

// The server's limits and timings. The plugin uses these values; tests shorten the times.
struct LecternLimits {
    // Connections alive at once, HTTP and WebSocket together; more are closed at once.
    int maxConnections = 64;
    // What an HTTP connection may send before its request is answered: the request's head.
    qint64 maxRequestBytes = 8 * 1024;
    // An HTTP connection that sends nothing for this long is closed.
    std::chrono::milliseconds httpIdle{10'000};
    // Every page hears something at least this often (and at most a quarter more), a state or
    // "alive", so that it can tell a lost connection.
    std::chrono::milliseconds aliveEvery{1'000};
    // Each socket is pinged this often, and closed when it has answered nothing for `silentFor`.
    std::chrono::milliseconds pingEvery{5'000};
    std::chrono::milliseconds silentFor{20'000};
    // The largest message (and frame) a page may send.
    quint64 maxMessageBytes = 1024;
    // A socket that sends more messages that are no command than this is closed.
    int maxBadMessages = 16;
};
