#pragma once

#include <QString>

// The timer report's text model. The memo holds the report as Qt's plain text, one '\n' between
// lines; the report itself is a sequence of lines separated by CR LF. A text that ends with a line
// break has as many lines as line breaks (the empty line after the last break does not count),
// and an empty text has none.

// The report's first line: "Lecternlamp - " and the maker's web address.
QString reportHeaderLine();

// The memo's plain text with CR LF line breaks, as the report is saved.
QString reportCrLfText(const QString& plainText);

int reportLineCount(const QString& plainText);
// The line at index (from 0), without its line break.
QString reportLine(const QString& plainText, int index);

// What appending line adds at the end of the text, so that the line becomes the last: the line and
// a break when the text is empty or ends with a break, otherwise a break and the line (a last line
// typed without a break keeps its text, and the new line again has none after it).
QString reportAppendix(const QString& plainText, const QString& line);
