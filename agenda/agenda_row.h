#pragma once

#include "agenda/agenda_range.h"

#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

// What the clock gave a speaker: the time shown at Stop, the last lamp lit, the corrections made
// while it ran, the range it timed, and the local date and time of Start.
struct AgendaTiming {
    int seconds = 0;
    // "none", "green", "yellow" or "red".
    QString lastSignal = QStringLiteral("none");
    // The sum of the corrections in seconds: positive moved the clock forward.
    int correctionSeconds = 0;
    int minSeconds = 0;
    int maxSeconds = 0;
    QDateTime startedAt;

    friend bool operator==(const AgendaTiming&, const AgendaTiming&) = default;
};

// One speaker of the meeting's agenda. A row without a range leaves the main window's range as it
// is; "no grace below" belongs to the role and is kept on each of its rows.
struct AgendaRow {
    QString name;
    QString role;
    std::optional<AgendaRange> range;
    bool noGraceBelow = false;
    // The local time of day the speech is planned to start at; none for a row left unplanned.
    std::optional<QTime> plannedStart;
    std::optional<AgendaTiming> timing;

    friend bool operator==(const AgendaRow&, const AgendaRow&) = default;
};
