#pragma once

#include <QString>

// The last step of Stop: when "Record Times" is checked and the clock shows a time, asks for the
// speaker's name and appends the entry to the timer report, a line of two spaces and the record
// line. The name confirmed last is offered at the next prompt.
void RecordSpeakerTime();

// The record line: two spaces, the name, "  -->  ", the clock text, "  [", the minimum and the
// maximum in whole minutes joined by "/", and "]".
QString recordLine(const QString& speakerName, const QString& clockText, int minSecs, int maxSecs);
