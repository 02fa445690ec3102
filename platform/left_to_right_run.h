#pragma once

#include <QString>

class QWidget;

// Times, clocks and ranges keep their left-to-right run in a right-to-left language, as clocks and
// time lines do in Arabic programs: "00 : 10" is ten seconds with the minutes at the left. Laid out
// in an Arabic line, the spaced clock text would otherwise be reordered to "10 : 00".

// What opens a left-to-right run isolated from the line around it: U+2066 LEFT-TO-RIGHT ISOLATE,
// then U+200E LEFT-TO-RIGHT MARK (Qt 6.4 gives the place between an isolate's start and its first
// character to the line outside, so the text cursor, and the character extents a screen reader
// reads, would put the run's first character at its far end).
QString leftToRightRunOpening();
// What closes it: U+2069 POP DIRECTIONAL ISOLATE.
QString leftToRightRunClosing();

// Lays widget's text out left to right in any language; its place in its window stays as the
// language reads.
void showLeftToRight(QWidget* widget);
