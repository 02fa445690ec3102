#pragma once

#include "lectern_page/server/lectern_limits.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>

// Who may hold one of the server's connections once its head has shown a key of this run: the
// network's connections have a pool and a share per address within it, so that one device (or
// one neighbour who learnt a key) cannot take every other device's room; the machine's own
// connections (loopback, the overlay) have room of their own. Called from the web server's
// threads: every member locks.
class LecternConnectionGate {
public:
    // One connection's place in the counts, kept by its owner from admit() to release().
    struct Ticket {
        QByteArray address;
        bool loopback = false;
        bool admitted = false;
    };

    explicit LecternConnectionGate(const LecternLimits& limits);

    // Whether there is room for the connection of `ticket`; once admitted it counts until
    // release(). Admitting an admitted ticket again changes nothing.
    bool admit(Ticket& ticket);
    void release(Ticket& ticket);

    // The connections admitted and alive, from the network and from the machine itself.
    int connectionCount() const;

private:
    const LecternLimits m_limits;
    mutable QMutex m_mutex;
    int m_network = 0;
    int m_loopback = 0;
    QHash<QByteArray, int> m_byAddress;
};
