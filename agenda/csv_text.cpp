/*
 * Turns delimited text into records, and fields back into delimited text. Reading is one forward
 * pass: the helpers move a position they share by reference, and those that can cross a line break
 * count the line too, so each step starts where the last one stopped. readCsv takes its delimiter
 * from the caller, and findCsvDelimiter can pick one by scanning the first record. Writing goes
 * through csvField, which quotes whatever the reader would otherwise split or trim.
 */
#include "agenda/csv_text.h"

namespace {
constexpr QChar quote = u'"';

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Past the line break at `at` (CRLF is one), counting the line.
void skipLineBreak(QStringView text, qsizetype& at, int& line) {
    // The caller must already stand on a CR or LF; a CR that ends the text is a break by itself.
    if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
        ++at;
    ++at;
    ++line;
}

void skipSpaces(QStringView text, qsizetype& at) {
    while (at < text.size() && text[at] == u' ')
        ++at;
}

QString withoutTrailingSpaces(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end).toString();
}

// Reads a quoted field from just past its opening quote to just past its closing one; false when
// the text ends first.
bool readQuoted(QStringView text, qsizetype& at, int& line, QString& field) {
    while (at < text.size()) {
        const QChar c = text[at];
        if (c == quote) {
            // A doubled quote is looked for first, since its first half would otherwise close the
            // field: "a""b" gives a"b.
            if (at + 1 < text.size() && text[at + 1] == quote) {
                field.append(quote);
                at += 2;
                continue;
            }
            ++at;
            return true;
        }
        if (isLineBreak(c)) {
            // The line break is kept as it stands, CRLF as two characters.
            const qsizetype start = at;
            // Counting breaks inside quotes keeps the line numbers of later records right.
            skipLineBreak(text, at, line);
            field.append(text.mid(start, at - start));
            continue;
        }
        field.append(c);
        ++at;
    }
    return false;
}

// Reads the rest of an unquoted field (or what follows a closing quote) up to the delimiter, line
// break or end, without its trailing spaces.
QString readUnquoted(QStringView text, qsizetype& at, QChar delimiter) {
    const qsizetype start = at;
    while (at < text.size() && text[at] != delimiter && !isLineBreak(text[at]))
        ++at;
    // The position stays on the delimiter or break, so the caller can tell whether another field
    // follows.
    return withoutTrailingSpaces(text.mid(start, at - start));
}

// The position is taken by value, so looking ahead over the spaces does not move the caller.
bool isBlankLine(QStringView text, qsizetype at) {
    skipSpaces(text, at);
    return at >= text.size() || isLineBreak(text[at]);
}
} // namespace

QChar findCsvDelimiter(QStringView text) {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    qsizetype at = 0;
    int line = 1;
    while (at < text.size() && isBlankLine(text, at)) {
        skipSpaces(text, at);
        if (at < text.size())
            skipLineBreak(text, at, line);
    }
    bool fieldStart = true;
    while (at < text.size() && !isLineBreak(text[at])) {
        const QChar c = text[at];
        if (fieldStart && c == u' ') {
            ++at;
            continue;
        }
        if (fieldStart && c == quote) {
            QString ignored;
            ++at;
            // An open quote has swallowed the rest of the text, so the counts so far decide.
            if (!readQuoted(text, at, line, ignored))
                break;
            fieldStart = false;
            continue;
        }
        // The delimiter is not known yet, so all three candidates start a field here; only there
        // does a quote open a quoted field.
        fieldStart = c == u',' || c == u';' || c == u'\t';
        commas += c == u',';
        semicolons += c == u';';
        tabs += c == u'\t';
        ++at;
    }
    // The order of the tests settles ties: no delimiters at all gives the comma, two tabs and two
    // semicolons the tab.
    if (commas >= semicolons && commas >= tabs)
        return u',';
    return tabs >= semicolons ? u'\t' : u';';
}

QList<CsvRecord> readCsv(QStringView text, QChar delimiter) {
    QList<CsvRecord> records;
    qsizetype at = 0;
    int line = 1;
    while (at < text.size()) {
        if (isBlankLine(text, at)) {
            skipSpaces(text, at);
            if (at < text.size())
                skipLineBreak(text, at, line);
            continue;
        }
        CsvRecord record;
        // Taken before the fields are read, because a quoted line break moves the count on.
        record.line = line;
        const qsizetype start = at;
        for (;;) {
            skipSpaces(text, at);
            QString field;
            if (at < text.size() && text[at] == quote) {
                ++at;
                if (!readQuoted(text, at, line, field)) {
                    record.openQuote = true;
                    record.fields.append(field);
                    break;
                }
                // Only the part after the closing quote is trimmed, so spaces inside the quotes
                // survive: "Ann " B gives Ann, two spaces, B.
                field.append(readUnquoted(text, at, delimiter));
            } else {
                field = readUnquoted(text, at, delimiter);
            }
            record.fields.append(field);
            if (at < text.size() && text[at] == delimiter) {
                // Going round again even at the end of the text gives a trailing delimiter its
                // empty last field: "a," has two fields.
                ++at;
                continue;
            }
            break;
        }
        // Cut from the source rather than rebuilt from the fields, so quotes and spacing stay as
        // typed.
        record.text = text.mid(start, at - start).toString();
        records.append(record);
        if (at < text.size())
            skipLineBreak(text, at, line);
    }
    return records;
}

QString csvField(const QString& field, QChar delimiter) {
    const bool needsQuotes = field.contains(delimiter) || field.contains(quote) || field.contains(u'\r') ||
                             field.contains(u'\n') || field.startsWith(u' ') || field.endsWith(u' ');
    if (!needsQuotes)
        return field;
    QString quoted = field;
    // Inner quotes are doubled before the outer pair goes on, so that pair stays single.
    quoted.replace(quote, QStringLiteral("\"\""));
    return quote + quoted + quote;
}

QString csvRecord(const QStringList& fields, QChar delimiter) {
    QString record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record.append(delimiter);
        record.append(csvField(fields[i], delimiter));
    }
    record.append(QStringLiteral("\r\n"));
    return record;
}
