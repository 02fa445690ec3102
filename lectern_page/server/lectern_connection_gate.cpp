/*
 * Keeps the connection counts under one mutex. admit() compares and counts within a single lock,
 * so two threads cannot both take the last place, and the ticket's flag makes a second admit() or
 * release() harmless. The ticket's address and loopback must not change in between, since
 * release() uses them to find the count to lower.
 */
#include "lectern_page/server/lectern_connection_gate.h"

LecternConnectionGate::LecternConnectionGate(const LecternLimits& limits)
    : m_limits(limits) {}

bool LecternConnectionGate::admit(Ticket& ticket) {
    const QMutexLocker lock(&m_mutex);
    if (ticket.admitted)
        return true;
    if (ticket.loopback) {
        if (m_loopback >= m_limits.loopbackConnections)
            return false;
        ++m_loopback;
    } else {
        if (m_network >= m_limits.maxConnections ||
            m_byAddress.value(ticket.address) >= m_limits.connectionsPerAddress)
            return false;
        ++m_network;
        ++m_byAddress[ticket.address];
    }
    ticket.admitted = true;
    return true;
}

void LecternConnectionGate::release(Ticket& ticket) {
    const QMutexLocker lock(&m_mutex);
    if (!ticket.admitted)
        return;
    ticket.admitted = false;
    if (ticket.loopback) {
        --m_loopback;
        return;
    }
    --m_network;
    if (--m_byAddress[ticket.address] <= 0)
        m_byAddress.remove(ticket.address);
}

int LecternConnectionGate::connectionCount() const {
    const QMutexLocker lock(&m_mutex);
    return m_network + m_loopback;
}
