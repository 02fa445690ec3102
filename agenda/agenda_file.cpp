#include "agenda/agenda_file.h"

#include "agenda/csv_text.h"
#include "agenda/time_of_day.h"
#include "platform/ansi_codec.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <array>

namespace {
// The context of the agenda file's texts for translators.
class AgendaFile {
    // Gives the free functions below a static tr() under this context without making any of them
    // part of a QObject.
    Q_DECLARE_TR_FUNCTIONS(AgendaFile)
};

// The columns an agenda may have. Their names in the file stay English whatever the program's
// language, so that a file reads the same everywhere.
enum class Column {
    Name,
    Role,
    Range,
    NoGraceBelow,
    Time,
    Seconds,
    LastSignal,
    Correction,
    TimedRange,
    Qualified,
    Start,
    Planned
};

struct ColumnName {
    const char* name;
    Column column;
};

constexpr std::array columnNames{
    ColumnName{"Name", Column::Name},
    ColumnName{"Role", Column::Role},
    ColumnName{"Range", Column::Range},
    ColumnName{"No grace below", Column::NoGraceBelow},
    ColumnName{"Time", Column::Time},
    ColumnName{"Seconds", Column::Seconds},
    ColumnName{"Last signal", Column::LastSignal},
    ColumnName{"Signal", Column::LastSignal},
    ColumnName{"Correction", Column::Correction},
    ColumnName{"Timed range", Column::TimedRange},
    ColumnName{"Qualified", Column::Qualified},
    ColumnName{"Start", Column::Start},
    ColumnName{"Planned", Column::Planned},
};

constexpr qsizetype columnCount = qsizetype(Column::Planned) + 1;

QString columnName(Column column) {
    for (const ColumnName& known : columnNames)
        if (known.column == column)
            return QString::fromLatin1(known.name);
    return {};
}

// Case and outer spaces do not matter, but spaces inside a name do: " last SIGNAL " is found,
// "LastSignal" is not.
std::optional<Column> columnNamed(const QString& name) {
    const QString trimmed = name.trimmed();
    for (const ColumnName& known : columnNames)
        if (trimmed.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0)
            return known.column;
    return std::nullopt;
}

// Used for both writing and reading Start. It holds no time zone, so the text is read back as
// local time, and fractions of a second are dropped.
const QString startFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// These words stay untranslated in the file. They must be lower case here, since timing() lowers
// the cell before it looks it up.
const QStringList signalWords{QStringLiteral("none"), QStringLiteral("green"), QStringLiteral("yellow"),
                              QStringLiteral("red")};

// Where each column is in a record: its index, or -1 when the file lacks it.
using ColumnPlaces = std::array<qsizetype, columnCount>;

// The header's columns, or nothing when the record names none that is known (then it is a row).
std::optional<ColumnPlaces> headerColumns(const CsvRecord& record) {
    // One known name is enough to make the record a header. Unknown names beside it are passed
    // over, and their columns are never read.
    ColumnPlaces places;
    places.fill(-1);
    bool any = false;
    for (qsizetype i = 0; i < record.fields.size(); ++i) {
        const std::optional<Column> column = columnNamed(record.fields[i]);
        if (!column)
            continue;
        any = true;
        // The leftmost of two columns with the same meaning wins: with "Signal" at index 2 and
        // "Last signal" at 5 the place stays 2.
        qsizetype& place = places[std::size_t(*column)];
        if (place < 0)
            place = i;
    }
    if (!any)
        return std::nullopt;
    return places;
}

// Without a header only the first three cells count. The other places stay -1 and read as empty,
// so such a row never gets a timing.
ColumnPlaces plainColumns() {
    ColumnPlaces places;
    places.fill(-1);
    places[std::size_t(Column::Name)] = 0;
    places[std::size_t(Column::Role)] = 1;
    places[std::size_t(Column::Range)] = 2;
    return places;
}

bool isControl(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7f && u < 0xa0);
}

// A file is no text when more than one character in twenty is a control character other than a
// tab or line break: binary data that happens to hold no NUL byte.
bool looksBinary(QStringView text) {
    qsizetype controls = 0;
    for (QChar c : text)
        controls += isControl(c);
    // Multiplying avoids the rounding of a division: of 100 characters, 5 controls still pass (100
    // > 100 is false) and 6 do not (120 > 100). Empty text gives 0 > 0 and counts as text.
    return controls * 20 > text.size();
}

// Control characters other than tabs and line breaks are no part of a name or role and would show
// as boxes; the few a text file may hold are dropped from its cells. A lone surrogate (from UTF-16
// that is cut or pasted text) is no character and could not be saved: it becomes U+FFFD.
QString cellText(const QString& cell) {
    QString kept;
    kept.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        // A whole pair is copied in one step. The ++i moves past its second half, which the next
        // branch would otherwise meet alone and add a U+FFFD for.
        if (c.isHighSurrogate() && i + 1 < cell.size() && cell[i + 1].isLowSurrogate()) {
            kept.append(c);
            kept.append(cell[++i]);
        } else if (c.isSurrogate()) {
            kept.append(QChar::ReplacementCharacter);
        } else if (!isControl(c)) {
            kept.append(c);
        }
    }
    return kept;
}

// A whole number of ASCII digits, with a sign when `signedNumber`; nothing beyond nine digits.
std::optional<int> readWholeNumber(QStringView text, bool signedNumber) {
    bool negative = false;
    if (signedNumber && !text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        text = text.mid(1);
    }
    // Nine digits reach 999999999 at most, which fits a 32-bit int, so the sum below cannot
    // overflow. The sign is already cut off and does not count; a sign alone leaves nothing and is
    // refused.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        // The plain comparison keeps out the digits of other scripts, which QChar::isDigit would
        // accept and the subtraction below would turn into wrong values.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return negative ? -value : value;
}

// A time as the clock shows it, "mm:ss" (minutes of any length: "61 : 05"), or as the export writes
// it for spreadsheets, "h:mm:ss" (hours of any length, minutes 00 to 59); seconds 00 to 59, spaces
// around the colons allowed.
std::optional<int> readClockTime(QStringView text) {
    const QList<QStringView> parts = text.split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    std::optional<int> first = readWholeNumber(parts.first().trimmed(), false);
    // Beyond these the seconds would not fit in an int.
    if (!first || *first > (parts.size() == 3 ? 166666 : 9999999))
        return std::nullopt;
    int seconds = *first;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringView digits = parts[i].trimmed();
        const std::optional<int> value = readWholeNumber(digits, false);
        if (!value || digits.size() != 2 || *value > 59)
            return std::nullopt;
        seconds = seconds * 60 + *value;
    }
    return seconds;
}

// Any other word, and an empty cell, means no; neither is reported as a problem.
bool readYes(QStringView text) {
    for (const auto* yes : {"yes", "true", "1", "x"})
        if (text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString plannedText(const std::optional<QTime>& planned) {
    return planned ? writeTimeOfDay(*planned) : QString();
}

bool anyPlanned(const QList<AgendaRow>& rows) {
    for (const AgendaRow& row : rows)
        if (row.plannedStart)
            return true;
    return false;
}

// Reads one row of the agenda from its record, reporting what cannot be read.
class RowReader {
public:
    RowReader(const CsvRecord& record, const ColumnPlaces& places, QList<AgendaProblem>& problems)
        : m_record(record)
        , m_places(places)
        , m_problems(problems) {}

    // readRows asks this before read(), so a record with nothing but blank cells yields neither a
    // row nor a problem.
    bool isBlank() const {
        for (const QString& field : m_record.fields)
            if (!field.trimmed().isEmpty())
                return false;
        return true;
    }

    AgendaRow read() {
        AgendaRow row;
        row.name = cellText(cell(Column::Name));
        row.role = cellText(cell(Column::Role));
        row.range = range(Column::Range);
        row.noGraceBelow = readYes(trimmedCell(Column::NoGraceBelow));
        row.plannedStart = plannedStart();
        row.timing = timing(row.range);
        if (m_record.openQuote)
            report(AgendaFile::tr("a quoted field is not closed before the end of the file"));
        return row;
    }

private:
    // A column the file lacks and a row too short to reach its column both read as an empty cell,
    // so callers need no check of their own.
    QString cell(Column column) const {
        const qsizetype place = m_places[std::size_t(column)];
        return place >= 0 && place < m_record.fields.size() ? m_record.fields[place] : QString();
    }

    QString trimmedCell(Column column) const { return cell(column).trimmed(); }

    // One record can be reported several times, once for each thing wrong with it; every entry
    // repeats the line number and the text.
    void report(const QString& reason) { m_problems.append({m_record.line, m_record.text, reason}); }

    // Serves both the Range and the Timed range column. An empty cell is simply no range; an
    // unreadable one also gives none, but is reported.
    std::optional<AgendaRange> range(Column column) {
        const QString text = trimmedCell(column);
        if (text.isEmpty())
            return std::nullopt;
        std::optional<AgendaRange> range = parseAgendaRange(text);
        if (!range)
            report(AgendaFile::tr("the range \"%1\" is not a range of minutes such as \"5 - 7\"").arg(text));
        return range;
    }

    std::optional<QTime> plannedStart() {
        const QString text = trimmedCell(Column::Planned);
        if (text.isEmpty())
            return std::nullopt;
        std::optional<QTime> time = readTimeOfDay(text);
        if (!time)
            report(
                AgendaFile::tr("the planned start \"%1\" is not a time of day such as \"19:30\"").arg(text));
        return time;
    }

    // The time the row was given: the Seconds column, or where it has none the Time column.
    std::optional<int> seconds() {
        // A readable Time steps in silently when Seconds is unreadable: "abc" beside "05:42" gives
        // 342 and no problem. A problem is reported only when both fail, and then for Seconds if
        // that cell holds anything.
        const QString secondsText = trimmedCell(Column::Seconds);
        const QString timeText = trimmedCell(Column::Time);
        if (const std::optional<int> seconds = readWholeNumber(secondsText, false))
            return seconds;
        if (const std::optional<int> seconds = readClockTime(timeText))
            return seconds;
        if (!secondsText.isEmpty())
            report(AgendaFile::tr("the seconds \"%1\" are not a whole number of seconds").arg(secondsText));
        else if (!timeText.isEmpty())
            report(AgendaFile::tr("the time \"%1\" is not a time such as \"05:42\"").arg(timeText));
        return std::nullopt;
    }

    std::optional<AgendaTiming> timing(const std::optional<AgendaRange>& plannedRange) {
        // The seconds decide whether the row is timed at all. Without them the signal, correction,
        // timed range and start are neither used nor checked.
        const std::optional<int> timedSeconds = seconds();
        if (!timedSeconds)
            return std::nullopt;
        AgendaTiming timing;
        timing.seconds = *timedSeconds;

        const QString signal = trimmedCell(Column::LastSignal).toLower();
        if (signalWords.contains(signal))
            timing.lastSignal = signal;
        else if (!signal.isEmpty())
            report(AgendaFile::tr("the signal \"%1\" is not one of none, green, yellow or red")
                       .arg(trimmedCell(Column::LastSignal)));

        const QString correction = trimmedCell(Column::Correction);
        // The sign is allowed here only: "+10" gives 10 and "-5" gives -5. An unreadable
        // correction is reported and leaves the field at its default.
        if (const std::optional<int> value = readWholeNumber(correction, true))
            timing.correctionSeconds = *value;
        else if (!correction.isEmpty())
            report(
                AgendaFile::tr("the correction \"%1\" is not a number of seconds such as \"+10\" or \"-5\"")
                    .arg(correction));

        // The range timed, where the file keeps it apart from the planned one; otherwise the
        // planned one.
        std::optional<AgendaRange> timedRange = plannedRange;
        // A filled but unreadable cell also replaces the planned range: the problem is reported
        // and the thresholds keep their defaults, rather than being taken from a range the speech
        // may not have been timed by.
        if (!trimmedCell(Column::TimedRange).isEmpty())
            timedRange = range(Column::TimedRange);
        if (timedRange) {
            // The file holds minutes and the timing seconds: "5 - 7" gives 300 and 420.
            timing.minSeconds = timedRange->minMinutes * 60;
            timing.maxSeconds = timedRange->maxMinutes * 60;
        }

        const QString start = trimmedCell(Column::Start);
        if (!start.isEmpty()) {
            // A start that cannot be read leaves startedAt invalid and keeps the rest of the
            // timing; startText writes it as an empty cell.
            timing.startedAt = QDateTime::fromString(start, startFormat);
            if (!timing.startedAt.isValid())
                report(
                    AgendaFile::tr("the start \"%1\" is not a date and time such as \"2024-05-17 19:30:00\"")
                        .arg(start));
        }
        return timing;
    }

    const CsvRecord& m_record;
    const ColumnPlaces& m_places;
    QList<AgendaProblem>& m_problems;
};

void readRows(QStringView text, AgendaRead& read) {
    read.delimiter = findCsvDelimiter(text);
    const QList<CsvRecord> records = readCsv(text, read.delimiter);
    if (records.isEmpty())
        return;
    const std::optional<ColumnPlaces> header = headerColumns(records.first());
    const ColumnPlaces places = header ? *header : plainColumns();
    // Without a header the first record is itself a row, so the loop begins with it.
    for (qsizetype i = header ? 1 : 0; i < records.size(); ++i) {
        RowReader reader(records[i], places, read.problems);
        if (!reader.isBlank())
            read.rows.append(reader.read());
    }
}

QString tooLarge() {
    return AgendaFile::tr("the file is larger than %1 MiB").arg(maxAgendaFileBytes / (1024 * 1024));
}

QString notText() {
    return AgendaFile::tr("this is not a text file");
}

std::optional<QString> decodeUtf16(const QByteArray& bytes, QStringDecoder::Encoding encoding) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::ConvertInitialBom);
    // The two bytes of the mark are cut off here, so the caller must have found them first. With
    // ConvertInitialBom a further U+FEFF is kept as text instead of being skipped.
    QString text = decoder(QByteArrayView(bytes).sliced(2));
    // The test has to wait for the decoded text, because plain ASCII in UTF-16 is full of zero
    // bytes.
    if (text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

// The text of the file and the name of its encoding; nothing when it is no text.
std::optional<QString> decode(const QByteArray& bytes, const AnsiCodec& codePage, QString& encoding) {
    // The order matters. The UTF-16 marks must be tried before the general NUL test, which would
    // refuse nearly any such file, and the code page comes last because it is the fallback for
    // bytes that are not valid UTF-8. The encoding may be set even when the text is then refused.
    static const QByteArray utf8Bom("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Bom)) {
        encoding = QStringLiteral("UTF-8 with byte-order mark");
        if (bytes.contains('\0'))
            return std::nullopt;
        // With the mark present the code page is no longer tried; malformed bytes become U+FFFD.
        return QString::fromUtf8(QByteArrayView(bytes).sliced(utf8Bom.size()));
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        encoding = QStringLiteral("UTF-16");
        return decodeUtf16(bytes,
                           bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    }
    if (bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    // An error sends the bytes to the code page. For instance, é in windows-1252 is the single
    // byte E9, which is malformed in UTF-8 when a letter follows. Plain ASCII passes as UTF-8.
    if (!utf8.hasError()) {
        encoding = QStringLiteral("UTF-8");
        return text;
    }
    encoding = QStringLiteral("windows-%1").arg(codePage.codePage());
    return codePage.decode(bytes);
}

// A duration as spreadsheets read one: "h:mm:ss". LibreOffice and Excel take "mm:ss" for hours and
// minutes (06:48 as 6 h 48 min); with the hours in front the cell is a time of 6 min 48 s, which
// sums as a duration.
QString durationText(int seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Zero is written without a sign, and a negative number brings its own.
QString signedSeconds(int seconds) {
    return seconds > 0 ? QStringLiteral("+%1").arg(seconds) : QString::number(seconds);
}

QString startText(const QDateTime& startedAt) {
    return startedAt.isValid() ? startedAt.toLocalTime().toString(startFormat) : QString();
}

QString rangeText(const std::optional<AgendaRange>& range) {
    return range ? agendaRangeText(*range) : QString();
}

// The range a timing ran in, as a range of whole minutes.
AgendaRange timedRange(const AgendaTiming& timing) {
    const int minMinutes = timing.minSeconds / 60;
    const int maxMinutes = timing.maxSeconds / 60;
    return parseAgendaRange(QStringLiteral("%1-%2").arg(minMinutes).arg(maxMinutes))
        .value_or(AgendaRange{-1, minMinutes, maxMinutes});
}

// The mark makes decode() take the bytes for UTF-8 at its first test, whatever the code page.
QByteArray fileBytes(const QString& text) {
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
} // namespace

AgendaRead readAgenda(const QByteArray& bytes, const AnsiCodec& codePage) {
    AgendaRead read;
    // Checked before decoding, so that no oversized file is converted first.
    if (bytes.size() > maxAgendaFileBytes) {
        read.error = tooLarge();
        return read;
    }
    const std::optional<QString> text = decode(bytes, codePage, read.encoding);
    if (!text || looksBinary(*text)) {
        read.error = notText();
        return read;
    }
    readRows(*text, read);
    return read;
}

AgendaRead readAgendaText(const QString& text) {
    AgendaRead read;
    // Here the limit counts UTF-16 code units, not bytes.
    if (text.size() > maxAgendaFileBytes) {
        read.error = tooLarge();
        return read;
    }
    // decode() does not run for pasted text, so its NUL test is repeated here, and the encoding
    // stays empty.
    if (text.contains(QChar(0)) || looksBinary(text)) {
        read.error = notText();
        return read;
    }
    readRows(text, read);
    return read;
}

QByteArray writeAgenda(const QList<AgendaRow>& rows) {
    bool anyTimed = false;
    for (const AgendaRow& row : rows)
        anyTimed = anyTimed || row.timing.has_value();

    // An agenda without planned starts is written as before they were kept.
    const bool planned = anyPlanned(rows);
    QList<Column> columns{Column::Name, Column::Role, Column::Range, Column::NoGraceBelow};
    if (planned)
        columns << Column::Planned;
    if (anyTimed)
        columns << Column::Time << Column::Seconds << Column::LastSignal << Column::Correction
                << Column::TimedRange << Column::Start;

    QStringList header;
    for (Column column : columns)
        header << columnName(column);
    QString text = csvRecord(header, u',');
    for (const AgendaRow& row : rows) {
        QStringList fields{row.name, row.role, rangeText(row.range),
                           row.noGraceBelow ? QStringLiteral("yes") : QStringLiteral("no")};
        if (planned)
            fields << plannedText(row.plannedStart);
        if (anyTimed) {
            if (const std::optional<AgendaTiming>& timing = row.timing)
                fields << durationText(timing->seconds) << QString::number(timing->seconds)
                       << timing->lastSignal << signedSeconds(timing->correctionSeconds)
                       << agendaRangeText(timedRange(*timing)) << startText(timing->startedAt);
            else
                fields << QString() << QString() << QString() << QString() << QString() << QString();
        }
        text += csvRecord(fields, u',');
    }
    return fileBytes(text);
}

QByteArray exportMeeting(const QList<AgendaRow>& rows, const MeetingRules& rules) {
    // The planned start beside the actual one, where the agenda plans any.
    const bool planned = anyPlanned(rows);
    QList<Column> columns{Column::Name,       Column::Role,      Column::Range,
                          Column::Time,       Column::Seconds,   Column::LastSignal,
                          Column::Correction, Column::Qualified, Column::Start};
    if (planned)
        columns << Column::Planned;
    QStringList header;
    for (Column column : columns)
        header << columnName(column);
    QString text = csvRecord(header, u',');
    for (const AgendaRow& row : rows) {
        QStringList fields{row.name, row.role, rangeText(row.range)};
        if (const std::optional<AgendaTiming>& timing = row.timing) {
            QString qualified;
            if (rules.contest)
                qualified = qualifies(timing->seconds, timing->minSeconds, timing->maxSeconds,
                                      rules.graceSeconds, row.noGraceBelow)
                                ? QStringLiteral("yes")
                                : QStringLiteral("no");
            fields << durationText(timing->seconds) << QString::number(timing->seconds) << timing->lastSignal
                   << signedSeconds(timing->correctionSeconds) << qualified << startText(timing->startedAt);
        } else {
            fields << QString() << QString() << QString() << QString() << QString() << QString();
        }
        if (planned)
            fields << plannedText(row.plannedStart);
        text += csvRecord(fields, u',');
    }
    return fileBytes(text);
}
