#pragma once

#include "lectern_page/server/lectern_rate_limit.h"

#include <QSet>
#include <QString>

#include <deque>

// Decides whether a command from a control page runs: an id already run (a page resending after a
// reconnection) runs no more, and each connection keeps to its rate. One guard per run of the
// server; one rate limit per connection.
class LecternCommandGuard {
public:
    enum class Verdict { Run, Repeat, Rate };

    static constexpr int rememberedIds = 256;
    static constexpr int burst = 10;
    static constexpr int perSecond = 5;

    static LecternRateLimit connectionRate() { return LecternRateLimit(burst, perSecond); }

    // A repeat is told before the rate is checked and takes nothing from it; a command over the rate
    // is not remembered, so that the page may send it again later.
    Verdict admit(const QString& id, LecternRateLimit& connection, qint64 nowMs);

private:
    QSet<QString> m_ids;
    std::deque<QString> m_order;
};
