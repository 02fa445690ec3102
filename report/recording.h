#pragma once

// The last step of Stop: when "Record Times" is checked and the clock shows a time, asks for the
// speaker's name and appends the entry to the timer report.
void RecordSpeakerTime();
