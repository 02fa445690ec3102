#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Comma-separated text as RFC 4180 describes it, read leniently the way spreadsheets and hand-typed
// files write it:
// - Records end at CR, LF or CRLF. A line that is empty or holds only spaces is no record.
// - A field that begins with a double quote (after any spaces) is quoted: it runs to the next lone
//   quote and may hold delimiters, line breaks and doubled quotes (one quote each). Text between
//   the closing quote and the next delimiter is kept, less its trailing spaces.
// - A field that does not begin with a quote runs to the next delimiter or line break; a quote
//   inside it is kept as text. Spaces around it are no part of it ("Ann, Speaker" is "Ann" and
//   "Speaker"), which is why the writer quotes a field that begins or ends with a space.
// - A quote left open at the end of the text makes its record open: what was read is kept, and the
//   record knows the line it began on and its text as it stands.
//
// The delimiter is found from the first record (the first that is not blank, a quoted line break
// included): the comma, semicolon or tab that occurs most often outside quotes. When two occur
// equally often the comma wins if it is one of them, and the tab over the semicolon (a tab is
// seldom part of a name); a line without any is a single column, read as comma-separated.

// One record: the line it begins on (from 1), its text from its first character to the line break
// that ends it, its fields, and whether a quote was left open at the end of the text.
struct CsvRecord {
    int line = 0;
    QString text;
    QStringList fields;
    bool openQuote = false;
};

// The delimiter of the text: ',', ';' or '\t'.
QChar findCsvDelimiter(QStringView text);

// The records of the text, blank lines left out.
QList<CsvRecord> readCsv(QStringView text, QChar delimiter);

// A field as the writer writes it: quoted, with its quotes doubled, when it holds the delimiter, a
// quote, CR or LF, or begins or ends with a space; otherwise as it is.
QString csvField(const QString& field, QChar delimiter);

// One record: the fields written with csvField, joined by the delimiter, ended by CRLF.
QString csvRecord(const QStringList& fields, QChar delimiter);
