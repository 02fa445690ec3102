#include "lectern_page/server/lectern_rate_limit.h"

#include <algorithm>

LecternRateLimit::LecternRateLimit(int burst, int perSecond)
    : m_capacity(qint64(burst) * 1000)
    , m_perSecond(perSecond)
    , m_tokens(m_capacity) {}

bool LecternRateLimit::take(qint64 nowMs) {
    if (m_started && nowMs > m_lastMs) {
        // Capped before multiplying, so that a long silence or a clock jump cannot overflow.
        const qint64 elapsed = std::min(nowMs - m_lastMs, m_capacity);
        m_tokens = std::min(m_capacity, m_tokens + elapsed * m_perSecond);
    }
    if (!m_started || nowMs > m_lastMs)
        m_lastMs = nowMs;
    m_started = true;
    if (m_tokens < 1000)
        return false;
    m_tokens -= 1000;
    return true;
}
