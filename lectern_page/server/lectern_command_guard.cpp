/*
 * Keeps the admitted ids twice, in a set for the lookup and in a queue for their age; both must
 * change together.
 */
#include "lectern_page/server/lectern_command_guard.h"

LecternCommandGuard::Verdict LecternCommandGuard::admit(const QString& id, LecternRateLimit& connection,
                                                        qint64 nowMs) {
    if (m_ids.contains(id))
        return Verdict::Repeat;
    if (!connection.take(nowMs))
        return Verdict::Rate;
    m_ids.insert(id);
    m_order.push_back(id);
    // The 257th id drops the oldest, which would then run again.
    if (m_order.size() > std::size_t(rememberedIds)) {
        m_ids.remove(m_order.front());
        m_order.pop_front();
    }
    return Verdict::Run;
}
