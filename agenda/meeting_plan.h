#pragma once

#include "agenda/agenda_row.h"

#include <QDateTime>
#include <QList>
#include <QTime>

#include <optional>

// How the meeting runs against the planned starts of its agenda.
struct MeetingPlan {
    // Seconds the current speaker starts after the plan (before it when negative); none when the
    // current row has no planned start.
    std::optional<int> lateSeconds;
    // The last planned start with its range's maximum; none when no row is planned.
    std::optional<QTime> plannedEnd;
    // The planned end moved by the lateness.
    std::optional<QTime> projectedEnd;
};

// The plan of `rows` with `current` the current row (-1 for none), which started at `startedAt`:
// the local date and time of its Start, or the time now while it waits. A planned start and the
// start taken more than twelve hours apart are taken as lying either side of midnight.
MeetingPlan meetingPlan(const QList<AgendaRow>& rows, int current, const QDateTime& startedAt);
