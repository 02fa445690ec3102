#pragma once

#include <QtGlobal>

// A token bucket: up to `burst` at once, then `perSecond` on average. Time is given in
// milliseconds of a monotonic clock, so that tests can set it.
class LecternRateLimit {
public:
    LecternRateLimit(int burst, int perSecond);

    // Takes one token if there is one at `nowMs`.
    bool take(qint64 nowMs);

private:
    // Tokens are counted in thousandths, so that refilling by elapsed milliseconds stays exact.
    qint64 m_capacity;
    qint64 m_perSecond;
    qint64 m_tokens;
    qint64 m_lastMs = 0;
    bool m_started = false;
};
