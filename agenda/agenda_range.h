#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The range an agenda row times: one of the main window's presets (its index in the range table),
// or the manual range with its minimum and maximum in whole minutes (0 to 60 and 0 to 120, as the
// main window's spin edits take them).
struct AgendaRange {
    // The preset's index, or -1 for the manual range.
    int presetIndex = -1;
    int minMinutes = 0;
    int maxMinutes = 0;

    bool isPreset() const { return presetIndex >= 0; }
    friend bool operator==(const AgendaRange&, const AgendaRange&) = default;
};

// Reads a range as a timer writes one: a preset's caption ("05 - 07 minutes"), or two whole
// numbers of minutes joined by a hyphen, an en dash or an em dash, with or without spaces and
// leading zeros, and an optional "minutes", "min" or "m" after them ("5-7", "5 – 7 min"). Minutes
// that are a preset's give that preset; others the manual range. Nothing for any other text, or
// for a minimum beyond 60 or a maximum beyond 120.
std::optional<AgendaRange> parseAgendaRange(QStringView text);

// The text of a range: the preset's caption, or "3 - 4 minutes" for a manual range; the text
// reads back as the same range.
QString agendaRangeText(const AgendaRange& range);
