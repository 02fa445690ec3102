#pragma once

#include "TimerUnit_2_1/contest_rules.h"
#include "agenda/agenda_row.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class AnsiCodec;

// A line of an agenda that could not be read: its number in the file (from 1), its text as it
// stands there, and why, in words for the timer.
struct AgendaProblem {
    int line = 0;
    QString text;
    QString reason;

    friend bool operator==(const AgendaProblem&, const AgendaProblem&) = default;
};

// What was read from an agenda: every row that could be read, in the file's order, and each line
// that could not. `error` is set, and no row read, when the whole file is not an agenda (a binary
// file, one too large).
struct AgendaRead {
    QList<AgendaRow> rows;
    QList<AgendaProblem> problems;
    std::optional<QString> error;
    // What the reader found: ',', ';' or '\t', and "UTF-8", "UTF-8 with byte-order mark",
    // "UTF-16" or the code page's name ("windows-1252").
    QChar delimiter = u',';
    QString encoding;
};

// The largest agenda file read.
inline constexpr qint64 maxAgendaFileBytes = 16 * 1024 * 1024;

// Reads an agenda file: RFC 4180 fields (quoted fields may hold delimiters, doubled quotes and
// line breaks); the delimiter (comma, semicolon or tab) found from the first line; UTF-8 with or
// without a byte-order mark, UTF-16 with one, and otherwise the code page given. The first line is
// a header when it names a known column (Name, Role, Range, No grace below, Time, Seconds, Signal,
// Last signal, Correction, Qualified, Start, Planned; any case, in any order); without one the columns are
// Name, Role, Range. A row's time is its Seconds, or where it has none its Time, as "h:mm:ss" (what
// Lecternlamp writes) or "mm:ss" (what it wrote before, and the clock's form); its Planned start is
// a time of day, "19:30" or "19:30:00". A line whose range or planned start cannot be read, or
// whose quotes are left open at the end of the file, is reported and what can be read of it kept.
AgendaRead readAgenda(const QByteArray& bytes, const AnsiCodec& codePage);

// Rows pasted from a spreadsheet (tab-separated text, or a CSV line); read as readAgenda reads a
// file.
AgendaRead readAgendaText(const QString& text);

// The agenda as a file: UTF-8 with a byte-order mark, comma-separated, CRLF line ends, a header
// line, every row with what it has (the planning columns, Planned where any row has a planned
// start, and, once timed, the time's columns);
// readAgenda gives the same rows back.
QByteArray writeAgenda(const QList<AgendaRow>& rows);

// The timed meeting for a spreadsheet, in the file form of writeAgenda: Name, Role, Range, Time
// (h:mm:ss, which spreadsheets read as a duration), Seconds, Last signal, Correction, Qualified
// ("yes" or "no" under contest rules, empty under club rules and for an untimed row) and Start (the
// local date and time, yyyy-MM-dd HH:mm:ss), then Planned (the planned start) where any row has one.
QByteArray exportMeeting(const QList<AgendaRow>& rows, const MeetingRules& rules);
