/*
 * Compares the current speaker's start with the agenda's planned times and shifts the planned end
 * by the difference.
 */
#include "agenda/meeting_plan.h"

namespace {
constexpr int secondsInDay = 24 * 60 * 60;
} // namespace

MeetingPlan meetingPlan(const QList<AgendaRow>& rows, int current, const QDateTime& startedAt) {
    MeetingPlan plan;
    for (const AgendaRow& row : rows)
        if (row.plannedStart) {
            // Each planned row overwrites the one before, so the last decides; without a range it
            // adds no minutes.
            const int maxMinutes = row.range ? row.range->maxMinutes : 0;
            plan.plannedEnd = row.plannedStart->addSecs(maxMinutes * 60);
        }
    if (current >= 0 && current < rows.size() && rows[current].plannedStart && startedAt.isValid()) {
        const QTime actual = startedAt.time();
        int late = rows[current].plannedStart->secsTo(QTime(actual.hour(), actual.minute(), actual.second()));
        // Planned 23:50, started 00:05: -85500 seconds becomes 900 late.
        if (late > secondsInDay / 2)
            late -= secondsInDay;
        else if (late < -secondsInDay / 2)
            late += secondsInDay;
        plan.lateSeconds = late;
    }
    if (plan.plannedEnd)
        plan.projectedEnd = plan.plannedEnd->addSecs(plan.lateSeconds.value_or(0));
    return plan;
}
