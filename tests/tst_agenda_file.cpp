// The meeting's agenda as a file: ranges read as a timer writes them; CSV files of every delimiter,
// quoting and encoding read into rows, with each line that cannot be read reported by its number
// and text; what is written reads back the same; the timed meeting exported byte for byte.
#include "agenda/agenda_file.h"
#include "agenda/agenda_range.h"
#include "platform/ansi_codec.h"

#include <QTest>

// Feeds literal bytes and text to readAgenda and readAgendaText and compares the rows, problems,
// delimiter, encoding and error that come back. In the other direction it hands rows to
// writeAgenda and exportMeeting and compares the bytes, or reads them back. Expected values are
// built with the small helpers row, planned, timing, timed and problem, and the toString overloads
// print them when a comparison fails. A slot ending in _data fills a table, and the slot of the
// same name runs once for each of its lines, fetching the columns by name. The tests keep no state
// between them, so their order does not matter.
Q_DECLARE_METATYPE(AgendaRow)
Q_DECLARE_METATYPE(AgendaProblem)
Q_DECLARE_METATYPE(std::optional<AgendaRange>)

namespace {
// Puts the preset index into the text, so that a preset and a manual range of the same minutes
// read differently: preset(5, 5, 7) gives "preset 5 5-7", manual(3, 4) gives "manual 3-4".
QString rangeDescription(const std::optional<AgendaRange>& range) {
    if (!range)
        return QStringLiteral("no range");
    return QStringLiteral("%1 %2-%3")
        .arg(range->isPreset() ? QStringLiteral("preset %1").arg(range->presetIndex)
                               : QStringLiteral("manual"))
        .arg(range->minMinutes)
        .arg(range->maxMinutes);
}
} // namespace

// What QCOMPARE shows of a row and a problem that differ.
char* toString(const AgendaRow& row) {
    // The four texts go in with a single arg call, which replaces the markers in one pass. Chained
    // calls would take a "%2" inside a name for a marker.
    QString text = QStringLiteral("[%1 | %2 | %3 | %4")
                       .arg(row.name, row.role, rangeDescription(row.range),
                            row.noGraceBelow ? QStringLiteral("no grace below") : QStringLiteral("grace"));
    if (row.plannedStart)
        text += QStringLiteral(" | planned %1").arg(row.plannedStart->toString(Qt::ISODate));
    // A timing without a start has a null QDateTime, whose text is empty, so the part ends after
    // the last comma. The ISO form drops milliseconds: two starts that differ only there print
    // alike.
    if (const std::optional<AgendaTiming>& timing = row.timing)
        text += QStringLiteral(" | %1 s %2 %3 s, %4-%5 s, %6")
                    .arg(timing->seconds)
                    .arg(timing->lastSignal)
                    .arg(timing->correctionSeconds)
                    .arg(timing->minSeconds)
                    .arg(timing->maxSeconds)
                    .arg(timing->startedAt.toString(Qt::ISODate));
    // QCOMPARE frees the returned text with delete[], which is what qstrdup allocates for. The
    // copy is needed also because the UTF-8 array is a temporary that ends with this statement.
    return qstrdup((text + u']').toUtf8().constData());
}

char* toString(const AgendaProblem& problem) {
    // The text and the reason go in together, after the number, so a percent sign in a line of the
    // file cannot be taken for the marker of the reason.
    return qstrdup(
        QStringLiteral("[line %1 \"%2\": %3]").arg(problem.line).arg(problem.text, problem.reason).toUtf8());
}

// Qt Test finds the tests as private slots and runs them in the order declared here. A new table
// needs the exact name of its test with _data added; otherwise the test runs without its columns
// and QFETCH fails.
class TestAgendaFile : public QObject {
    Q_OBJECT

private slots:
    void readsRanges_data();
    void readsRanges();
    void presetCaptionsReadBackAsPresets();
    void readsFiles_data();
    void readsFiles();
    void readsTimesOfEitherForm_data();
    void readsTimesOfEitherForm();
    void refusesWhatIsNoAgenda_data();
    void refusesWhatIsNoAgenda();
    void readsUpToTheSizeLimit();
    void readsPastedRows_data();
    void readsPastedRows();
    void writesPlanningColumnsQuotingOnlyWhatNeedsIt();
    void writesPlannedStartsOnlyWhenPlanned();
    void writtenRowsReadBackTheSame();
    void tenThousandRowsReadBack();
    void exportsTheMeeting_data();
    void exportsTheMeeting();
    void exportsTimesAsHoursMinutesSeconds_data();
    void exportsTimesAsHoursMinutesSeconds();
    void exportedMeetingReadsBack();
};

namespace {
// Bytes written out in the test, NUL bytes included.
template <std::size_t N> QByteArray bytes(const char (&literal)[N]) {
    // The length is given explicitly, so the array does not stop at the first NUL, as it would if
    // built from the pointer alone. N counts the NUL the compiler adds at the end; N - 1 leaves
    // that one out and keeps those written in the literal.
    return QByteArray(literal, qsizetype(N - 1));
}

// The index is the position in the list of nine captions in presetCaptionsReadBackAsPresets, 0 for
// 15 - 20 down to 8 for 1 - 2. It must fit the minutes given here, as nothing in this helper
// checks it.
AgendaRange preset(int index, int minMinutes, int maxMinutes) {
    return {index, minMinutes, maxMinutes};
}

// An index of -1 marks a range that is none of the presets.
AgendaRange manual(int minMinutes, int maxMinutes) {
    return {-1, minMinutes, maxMinutes};
}

// Gives a row that is neither planned nor timed; wrap it in planned() or timed() to add those. A
// plain literal is taken as UTF-8, and a QString is accepted as well.
AgendaRow row(QAnyStringView name, QAnyStringView role, std::optional<AgendaRange> range = std::nullopt,
              bool noGraceBelow = false) {
    return {name.toString(), role.toString(), range, noGraceBelow, std::nullopt};
}

// Works on its own copy of the row, so a row already in a list is changed only by assigning the
// result back.
AgendaRow planned(AgendaRow row, int hour, int minute, int second = 0) {
    row.plannedStart = QTime(hour, minute, second);
    return row;
}

// The limits are in seconds, unlike the minutes of a range: a speech timed in 5 - 7 has 300 and
// 420. They belong to the timing and may differ from the row's planned range. Without a start the
// time stays null, as after reading a file with an empty Start field.
AgendaTiming timing(int seconds, const char* lastSignal, int correction, int minSeconds, int maxSeconds,
                    QDateTime startedAt = {}) {
    return {seconds, QString::fromLatin1(lastSignal), correction, minSeconds, maxSeconds, startedAt};
}

AgendaRow timed(AgendaRow planned, const AgendaTiming& timing) {
    planned.timing = timing;
    return planned;
}

// All starts fall on one fixed day in local time. The expected files spell the same day out as
// text, so changing it here means changing it there too.
QDateTime at(int hour, int minute, int second) {
    return QDateTime(QDate(2024, 5, 17), QTime(hour, minute, second));
}

// The marker takes the text of the range field alone, while the problem's own text holds the whole
// record.
const QString badRange = QStringLiteral("the range \"%1\" is not a range of minutes such as \"5 - 7\"");
const QString openQuote = QStringLiteral("a quoted field is not closed before the end of the file");

// Lines count from 1 and include the header, blank lines and line breaks inside quotes. A record
// of several lines is reported at its first.
AgendaProblem problem(int line, const QString& text, const QString& reason) {
    return {line, text, reason};
}
} // namespace

void TestAgendaFile::readsRanges_data() {
    QTest::addColumn<QString>("text");
    // Qt Test checks the type of each value against its column when the line is added, so a range
    // has to be wrapped in std::optional here; a bare AgendaRange would be refused.
    QTest::addColumn<std::optional<AgendaRange>>("range");

    QTest::newRow("preset caption") << "05 - 07 minutes" << std::optional(preset(5, 5, 7));
    // Spacing, leading zeros, the kind of dash and the unit make no difference: the minutes alone
    // decide whether the range is a preset, and which one.
    QTest::newRow("hyphen, no spaces") << "5-7" << std::optional(preset(5, 5, 7));
    QTest::newRow("en dash and min") << QStringLiteral("5 – 7 min") << std::optional(preset(5, 5, 7));
    QTest::newRow("em dash and m") << QStringLiteral("1—2m") << std::optional(preset(8, 1, 2));
    QTest::newRow("spaces around, capital unit") << "  15 - 20 Minutes  " << std::optional(preset(0, 15, 20));
    QTest::newRow("leading zeros") << "002-003" << std::optional(preset(7, 2, 3));
    QTest::newRow("manual") << "3 - 4 minutes" << std::optional(manual(3, 4));
    // The minimum may reach 60 and the maximum 120, both included; "61 - 70" and "5 - 121" below
    // lie one past each limit.
    QTest::newRow("manual, the limits") << "60-120" << std::optional(manual(60, 120));
    QTest::newRow("manual, the lowest") << "0-0" << std::optional(manual(0, 0));
    // A minimum above the maximum is still a range, but a manual one. For the same reason "2-1"
    // below is not the preset 1 - 2: both minutes must match in their places.
    QTest::newRow("manual, minimum above maximum") << "7 - 5" << std::optional(manual(7, 5));
    QTest::newRow("reversed preset is manual") << "2-1" << std::optional(manual(2, 1));
    QTest::newRow("empty") << "" << std::optional<AgendaRange>();
    QTest::newRow("words") << "five to seven" << std::optional<AgendaRange>();
    QTest::newRow("one number") << "5" << std::optional<AgendaRange>();
    QTest::newRow("no maximum") << "5-" << std::optional<AgendaRange>();
    QTest::newRow("no minimum") << "-7" << std::optional<AgendaRange>();
    QTest::newRow("maximum beyond 120") << "5 - 121" << std::optional<AgendaRange>();
    QTest::newRow("minimum beyond 60") << "61 - 70" << std::optional<AgendaRange>();
    // More digits than an int can hold must give no range, not a number that wrapped round into
    // the limits.
    QTest::newRow("many digits") << "5 - 99999999999999999999" << std::optional<AgendaRange>();
    QTest::newRow("fraction") << "5.5 - 7" << std::optional<AgendaRange>();
    QTest::newRow("other unit") << "5 - 7 hours" << std::optional<AgendaRange>();
    QTest::newRow("two dashes") << "5 -- 7" << std::optional<AgendaRange>();
    // QChar::isDigit accepts these digits too, so a parser that relied on it would let them
    // through. Only 0 to 9 count.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("٥ - ٧") << std::optional<AgendaRange>();
}

void TestAgendaFile::readsRanges() {
    QFETCH(QString, text);
    QFETCH(std::optional<AgendaRange>, range);
    const std::optional<AgendaRange> read = parseAgendaRange(text);
    // The descriptions are compared, not the optionals, so that a failure shows both ranges in
    // words.
    QCOMPARE(rangeDescription(read), rangeDescription(range));
    // Writing the range and reading it again must give the same one, preset index included: "5-7"
    // is written as "05 - 07 minutes" and comes back as preset 5. Without a range there is nothing
    // to dereference, so the step is skipped.
    if (range)
        QCOMPARE(parseAgendaRange(agendaRangeText(*range)), range);
}

void TestAgendaFile::presetCaptionsReadBackAsPresets() {
    const char* const captions[] = {"15 - 20 minutes", "12 - 15 minutes", "10 - 12 minutes",
                                    "08 - 10 minutes", "06 - 08 minutes", "05 - 07 minutes",
                                    "04 - 06 minutes", "02 - 03 minutes", "01 - 02 minutes"};
    // Goes in step with the captions above: entry i of both describes preset i, and the loop's 9
    // is the length of both.
    const int minutes[][2] = {{15, 20}, {12, 15}, {10, 12}, {8, 10}, {6, 8}, {5, 7}, {4, 6}, {2, 3}, {1, 2}};
    for (int i = 0; i < 9; ++i) {
        const AgendaRange range = preset(i, minutes[i][0], minutes[i][1]);
        QCOMPARE(agendaRangeText(range), QString::fromLatin1(captions[i]));
        QCOMPARE(parseAgendaRange(QString::fromLatin1(captions[i])), range);
    }
    // Manual minutes are written without the leading zero that presets get, "3 - 4 minutes" beside
    // "04 - 06 minutes".
    QCOMPARE(agendaRangeText(manual(3, 4)), QStringLiteral("3 - 4 minutes"));
    QCOMPARE(agendaRangeText(manual(0, 120)), QStringLiteral("0 - 120 minutes"));
}

void TestAgendaFile::readsFiles_data() {
    QTest::addColumn<QByteArray>("file");
    // The code page is used for bytes that are not valid UTF-8 and carry no byte-order mark. Most
    // lines below pass 1252 and still expect UTF-8.
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QChar>("delimiter");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QList<AgendaRow>>("rows");
    QTest::addColumn<QList<AgendaProblem>>("problems");

    const QString utf8 = QStringLiteral("UTF-8");
    const QString utf8Bom = QStringLiteral("UTF-8 with byte-order mark");
    const QList<AgendaProblem> none;

    QTest::newRow("commas, CRLF")
        << bytes("Name,Role,Range\r\nAnn Lee,Speaker,5-7\r\nBob,Evaluator,2 - 3\r\n") << 1252 << QChar(u',')
        << utf8 << QList{row("Ann Lee", "Speaker", preset(5, 5, 7)), row("Bob", "Evaluator", preset(7, 2, 3))}
        << none;
    // The comma in the unquoted name must not win over the semicolons, or the name would be split
    // in two.
    QTest::newRow("semicolons, a comma in a name")
        << bytes("Name;Role;Range\nLee, Ann;Speaker;05 - 07 minutes\nBob;Evaluator;3-4\n") << 1252
        << QChar(u';') << utf8
        << QList{row("Lee, Ann", "Speaker", preset(5, 5, 7)), row("Bob", "Evaluator", manual(3, 4))} << none;
    // A carriage return alone ends a line too. The last row's Range is empty, which means no range
    // and is not reported as a problem.
    QTest::newRow("tabs, CR line ends")
        << bytes("Name\tRole\tRange\rAnn, Lee\tSpeaker\t1-2\rBob\tTable topics\t\r") << 1252 << QChar(u'\t')
        << utf8 << QList{row("Ann, Lee", "Speaker", preset(8, 1, 2)), row("Bob", "Table topics")} << none;
    QTest::newRow("quoted commas, quotes and line breaks")
        << bytes("Name,Role,Range\r\n"
                 "\"Smith, Ann\",\"Speaker, \"\"Icebreaker\"\"\",5-7\r\n"
                 "\"Two\r\nlines\",\"and\nmore\nlines\",1-2\r\n"
                 "Bob,Evaluator,soon\r\n")
        << 1252 << QChar(u',') << utf8
        << QList{row("Smith, Ann", "Speaker, \"Icebreaker\"", preset(5, 5, 7)),
                 row("Two\r\nlines", "and\nmore\nlines", preset(8, 1, 2)), row("Bob", "Evaluator")}
        << QList{problem(7, QStringLiteral("Bob,Evaluator,soon"), badRange.arg(u"soon"))};
    // Spaces around a field are dropped, even outside its quotes. A quote that does not open the
    // field is an ordinary character and is kept.
    QTest::newRow("spaces around fields, a quote inside one")
        << bytes("Name, Role, Range\nAnn \"the voice\" Lee , Speaker ,  \"5 - 7\" \n") << 1252 << QChar(u',')
        << utf8 << QList{row("Ann \"the voice\" Lee", "Speaker", preset(5, 5, 7))} << none;
    QTest::newRow("UTF-8 with byte-order mark")
        << bytes("\xEF\xBB\xBFName,Role\r\nZo\xC3\xAB,M\xC3\xBCller\r\n") << 1252 << QChar(u',') << utf8Bom
        << QList{row(QStringLiteral("Zoë"), QStringLiteral("Müller"))} << none;
    QTest::newRow("UTF-8 without byte-order mark")
        << bytes("\xE5\xB1\xB1\xE7\x94\xB0,\xD0\x97\xD0\xBE\xD1\x8F,4-6\n") << 1252 << QChar(u',') << utf8
        << QList{row(QStringLiteral("山田"), QStringLiteral("Зоя"), preset(6, 4, 6))} << none;
    // The literal is broken before the digits 5 and 7 because "\0" followed by a digit would be
    // read as one longer octal escape. The high byte of the last line feed is written out, as
    // bytes() drops only the NUL the compiler adds.
    QTest::newRow("UTF-16LE with byte-order mark")
        << bytes("\xFF\xFE"
                 "N\0a\0m\0e\0,\0R\0o\0l\0e\0,\0R\0a\0n\0g\0e\0\r\0\n\0"
                 "Z\0o\0\xEB\0,\0\x2F\x04\x3E\x04,\0"
                 "5\0-\0"
                 "7\0\r\0\n\0")
        << 1252 << QChar(u',') << QStringLiteral("UTF-16")
        << QList{row(QStringLiteral("Zoë"), QStringLiteral("Яо"), preset(5, 5, 7))} << none;
    QTest::newRow("UTF-16BE with byte-order mark") << bytes("\xFE\xFF\0A\0n\0n\0;\0S\0p\0;\0"
                                                            "1\0-\0"
                                                            "2\0\n")
                                                   << 1252 << QChar(u';') << QStringLiteral("UTF-16")
                                                   << QList{row("Ann", "Sp", preset(8, 1, 2))} << none;
    // The file ends its name with the first half of a surrogate pair. That half becomes one
    // replacement character, and the comma and the role after it are still read. The literal is
    // broken after \xFE because the A that follows is a hexadecimal digit and would join the
    // escape.
    QTest::newRow("UTF-16LE cut inside a surrogate pair")
        << bytes("\xFF\xFE"
                 "A\0n\0n\0\x3C\xD8,\0S\0")
        << 1252 << QChar(u',') << QStringLiteral("UTF-16") << QList{row(QStringLiteral("Ann\uFFFD"), "S")}
        << none;
    // Three stray control characters in a file of otherwise plain text are dropped and not
    // reported. A file full of them is refused, as refusesWhatIsNoAgenda_data shows.
    QTest::newRow("a few control characters")
        << bytes(
               "Name,Role,Range\nAn\x07n Lee,Spea\x1B\x7Fker,5-7\nBob,Evaluator,2-3\nCleo,Table topics,1-2\n")
        << 1252 << QChar(u',') << utf8
        << QList{row("Ann Lee", "Speaker", preset(5, 5, 7)), row("Bob", "Evaluator", preset(7, 2, 3)),
                 row("Cleo", "Table topics", preset(8, 1, 2))}
        << none;
    // Neither \xEB nor \xFC is valid UTF-8 where it stands, so the code page passed in is used and
    // the encoding is named after its number.
    QTest::newRow("windows-1252") << bytes("Name;Role;Range\r\nZo\xEB;M\xFCller;1-2\r\n") << 1252
                                  << QChar(u';') << QStringLiteral("windows-1252")
                                  << QList{row(QStringLiteral("Zoë"), QStringLiteral("Müller"),
                                               preset(8, 1, 2))}
                                  << none;
    // In this code page the second byte of a character can be an ASCII letter, such as 0x52 here,
    // so the bytes have to be decoded before the text is split into fields.
    QTest::newRow("windows-932 (Shift-JIS)")
        << bytes("Name,Role\r\n\x8E\x52\x93\x63\x91\xBE\x98\x59,\x8E\x69\x89\xEF\r\n") << 932 << QChar(u',')
        << QStringLiteral("windows-932") << QList{row(QStringLiteral("山田太郎"), QStringLiteral("司会"))}
        << none;
    // Header names match whatever their case and order. A column with an unknown name, Notes here,
    // is skipped without a problem.
    QTest::newRow("header in another order and case")
        << bytes("RANGE,name,Notes,rOLE\n5-7,Ann,first of the evening,Speaker\n") << 1252 << QChar(u',')
        << utf8 << QList{row("Ann", "Speaker", preset(5, 5, 7))} << none;
    // Without a header the fields are Name, Role and Range by position. A fourth field is ignored,
    // and fields missing at the end of a line count as empty.
    QTest::newRow("no header") << bytes("Ann,Speaker,5-7,ignored\nBob,Evaluator\nCleo\n") << 1252
                               << QChar(u',') << utf8
                               << QList{row("Ann", "Speaker", preset(5, 5, 7)), row("Bob", "Evaluator"),
                                        row("Cleo", "")}
                               << none;
    QTest::newRow("no grace below")
        << bytes("Name,Role,No grace below\nA,Speaker,yes\nB,Table topics,X\nC,Evaluator,no\nD,Speaker,TRUE\n"
                 "E,Speaker,1\nF,Speaker,\n")
        << 1252 << QChar(u',') << utf8
        << QList{row("A", "Speaker", {}, true), row("B", "Table topics", {}, true), row("C", "Evaluator"),
                 row("D", "Speaker", {}, true), row("E", "Speaker", {}, true),      row("F", "Speaker")}
        << none;
    QTest::newRow("last line cut inside a quote")
        << bytes("Name,Role\nAnn,Speaker\nBob,\"Evaluator\nof the eve") << 1252 << QChar(u',') << utf8
        << QList{row("Ann", "Speaker"), row("Bob", "Evaluator\nof the eve")}
        << QList{problem(3, QStringLiteral("Bob,\"Evaluator\nof the eve"), openQuote)};
    // A range that cannot be read costs the row its range only; name and role are kept. "5-121" is
    // well formed but beyond the maximum of 120.
    QTest::newRow("a range that is no range")
        << bytes("Name,Role,Range\nAnn,Speaker,5-7\nBob,Evaluator,five to seven\nCleo,Speaker,5-121\n")
        << 1252 << QChar(u',') << utf8
        << QList{row("Ann", "Speaker", preset(5, 5, 7)), row("Bob", "Evaluator"), row("Cleo", "Speaker")}
        << QList{problem(3, QStringLiteral("Bob,Evaluator,five to seven"), badRange.arg(u"five to seven")),
                 problem(4, QStringLiteral("Cleo,Speaker,5-121"), badRange.arg(u"5-121"))};
    QTest::newRow("blank lines and empty rows")
        << bytes("\r\n\r\nName,Role,Range\r\n\r\n   \r\nAnn,Speaker,5-7\r\n,,\r\n\r\nBob,Evaluator,x\r\n\r\n")
        << 1252 << QChar(u',') << utf8
        << QList{row("Ann", "Speaker", preset(5, 5, 7)), row("Bob", "Evaluator")}
        << QList{problem(9, QStringLiteral("Bob,Evaluator,x"), badRange.arg(u"x"))};
    // Seconds wins over Time: Ann's 06:40 would be 400, yet 401 is expected. Where Seconds is
    // empty, Time counts, so 02:05 gives 125 and "61 : 05" gives 3665. The limits come from Range
    // in seconds, 5-7 giving 300 and 420. Qualified is read past, and Dan, with neither time, gets
    // no timing.
    QTest::newRow("timing columns")
        << bytes("Name,Role,Range,Time,Seconds,Signal,Correction,Qualified,Start\r\n"
                 "Ann,Speaker,5-7,06:40,401,Green,+10,yes,2024-05-17 19:30:05\r\n"
                 "Bob,Evaluator,2-3,02:05,,yellow,-5,,\r\n"
                 "Cleo,Table topics,1-2,61 : 05,,red,0,no,2024-05-17 19:50:30\r\n"
                 "Dan,Closing,,,,,,,\r\n")
        << 1252 << QChar(u',') << utf8
        << QList{timed(row("Ann", "Speaker", preset(5, 5, 7)),
                       timing(401, "green", 10, 300, 420, at(19, 30, 5))),
                 timed(row("Bob", "Evaluator", preset(7, 2, 3)), timing(125, "yellow", -5, 120, 180)),
                 timed(row("Cleo", "Table topics", preset(8, 1, 2)),
                       timing(3665, "red", 0, 60, 120, at(19, 50, 30))),
                 row("Dan", "Closing")}
        << none;
    QTest::newRow("timing columns that cannot be read")
        << bytes("Name,Seconds,Time,Last signal,Correction,Start\n"
                 "Ann,lots,,,,\n"
                 "Bob,,6:7,,,\n"
                 "Cleo,90,,purple,ten,yesterday\n")
        << 1252 << QChar(u',') << utf8
        << QList{row("Ann", ""), row("Bob", ""), timed(row("Cleo", ""), timing(90, "none", 0, 0, 0))}
        << QList{
               problem(2, QStringLiteral("Ann,lots,,,,"),
                       QStringLiteral("the seconds \"lots\" are not a whole number of seconds")),
               problem(3, QStringLiteral("Bob,,6:7,,,"),
                       QStringLiteral("the time \"6:7\" is not a time such as \"05:42\"")),
               problem(4, QStringLiteral("Cleo,90,,purple,ten,yesterday"),
                       QStringLiteral("the signal \"purple\" is not one of none, green, yellow or red")),
               problem(4, QStringLiteral("Cleo,90,,purple,ten,yesterday"),
                       QStringLiteral("the correction \"ten\" is not a number of seconds such as \"+10\" or "
                                      "\"-5\"")),
               problem(4, QStringLiteral("Cleo,90,,purple,ten,yesterday"),
                       QStringLiteral("the start \"yesterday\" is not a date and time such as "
                                      "\"2024-05-17 19:30:00\""))};
    // Hours may have one digit, seconds are optional and spaces around the time are dropped. An
    // empty field means not planned and is no problem. 24:00 is refused because a day ends at
    // 23:59:59, but Dan's row stays.
    QTest::newRow("planned starts of either form, one empty, two unreadable")
        << bytes("Name,Range,Planned\n"
                 "Ann,5-7,19:30\n"
                 "Bob,2-3, 7:41:15 \n"
                 "Cleo,1-2,\n"
                 "Dan,1-2,24:00\n"
                 "Eve,1-2,half past seven\n")
        << 1252 << QChar(u',') << utf8
        << QList{planned(row("Ann", "", preset(5, 5, 7)), 19, 30),
                 planned(row("Bob", "", preset(7, 2, 3)), 7, 41, 15), row("Cleo", "", preset(8, 1, 2)),
                 row("Dan", "", preset(8, 1, 2)), row("Eve", "", preset(8, 1, 2))}
        << QList{
               problem(5, QStringLiteral("Dan,1-2,24:00"),
                       QStringLiteral("the planned start \"24:00\" is not a time of day such as \"19:30\"")),
               problem(6, QStringLiteral("Eve,1-2,half past seven"),
                       QStringLiteral("the planned start \"half past seven\" is not a time of day such as "
                                      "\"19:30\""))};
    // An empty file is no error. With nothing to judge by, the delimiter is a comma and the
    // encoding UTF-8.
    QTest::newRow("empty file") << QByteArray() << 1252 << QChar(u',') << utf8 << QList<AgendaRow>() << none;
    QTest::newRow("header only") << bytes("Name,Role,Range\r\n") << 1252 << QChar(u',') << utf8
                                 << QList<AgendaRow>() << none;
}

void TestAgendaFile::readsFiles() {
    QFETCH(QByteArray, file);
    QFETCH(int, codePage);
    QFETCH(QChar, delimiter);
    QFETCH(QString, encoding);
    QFETCH(QList<AgendaRow>, rows);
    QFETCH(QList<AgendaProblem>, problems);

    const AgendaRead read = readAgenda(file, AnsiCodec(codePage));
    // Compared as text, so that a file refused by mistake shows its message. Error, delimiter and
    // encoding come before the rows because a mistake in one of them would spoil every row after
    // it.
    QCOMPARE(read.error.value_or(QString()), QString());
    QCOMPARE(read.delimiter, delimiter);
    QCOMPARE(read.encoding, encoding);
    QCOMPARE(read.rows, rows);
    QCOMPARE(read.problems, problems);
}

void TestAgendaFile::readsTimesOfEitherForm_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("seconds"); // -1: the time is reported as none

    // What the program wrote before, and the clock's own form.
    QTest::newRow("mm:ss") << "06:48" << 408;
    // With two parts the minutes may pass 59: 62 * 60 + 5 = 3725. With three parts they may not,
    // and the same time is written 1:02:05.
    QTest::newRow("mm:ss past an hour") << "62:05" << 3725;
    QTest::newRow("mm:ss as the clock shows it") << "61 : 05" << 3665;
    QTest::newRow("mm:ss, no minutes") << "00:00" << 0;
    // What the program writes now, and what a spreadsheet writes when it saves the file again.
    QTest::newRow("h:mm:ss") << "0:06:48" << 408;
    QTest::newRow("h:mm:ss past an hour") << "1:02:05" << 3725;
    QTest::newRow("hh:mm:ss") << "00:06:48" << 408;
    QTest::newRow("h:mm:ss, a hundred hours") << "100:00:00" << 360000;
    QTest::newRow("h:mm:ss, the last second of an hour") << "0:59:59" << 3599;
    QTest::newRow("h:mm:ss, spaces around the colons") << "0 : 06 : 48" << 408;
    // In the form with hours, minutes and seconds need two digits each and must stay below 60;
    // only the hours may have any number of digits.
    QTest::newRow("one digit of minutes") << "0:6:48" << -1;
    QTest::newRow("sixty minutes") << "0:60:00" << -1;
    QTest::newRow("sixty seconds") << "0:06:60" << -1;
    QTest::newRow("four parts") << "1:00:06:48" << -1;
    QTest::newRow("no hours") << ":06:48" << -1;
    QTest::newRow("a fraction of a second") << "0:06:48.5" << -1;
    QTest::newRow("a sign") << "-0:06:48" << -1;
    // 999999999 * 3600 is far beyond an int, so the time must be reported and not wrap round.
    QTest::newRow("hours beyond what seconds can count") << "999999999:00:00" << -1;
}

void TestAgendaFile::readsTimesOfEitherForm() {
    QFETCH(QString, time);
    QFETCH(int, seconds);

    const QString line = QStringLiteral("Ann,") + time;
    // The last line has no line end, and must be read all the same.
    const AgendaRead read = readAgenda((QStringLiteral("Name,Time\r\n") + line).toUtf8(), AnsiCodec(1252));
    // The row is there even when its time cannot be read; only the timing is missing then.
    QCOMPARE(read.rows.size(), 1);
    if (seconds < 0) {
        QCOMPARE(read.rows[0].timing, std::nullopt);
        QCOMPARE(read.problems,
                 QList{problem(2, line,
                               QStringLiteral("the time \"%1\" is not a time such as \"05:42\"").arg(time))});
    } else {
        QCOMPARE(read.problems, QList<AgendaProblem>());
        QVERIFY(read.rows[0].timing);
        QCOMPARE(read.rows[0].timing->seconds, seconds);
    }
}

void TestAgendaFile::refusesWhatIsNoAgenda_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");

    const QString notText = QStringLiteral("this is not a text file");
    QTest::newRow("PNG picture") << bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0")
                                 << notText;
    // One NUL is enough to refuse the file, however much text surrounds it.
    QTest::newRow("a NUL among text") << bytes("Name,Role\nAnn\0,Speaker\n") << notText;
    QTest::newRow("UTF-8 byte-order mark, then NUL") << bytes("\xEF\xBB\xBF\0\0\0\0") << notText;
    // 14 of the 30 bytes are control characters, against three in a whole file for the line of
    // readsFiles_data that is accepted.
    QTest::newRow("control characters, no NUL")
        << bytes("\x01\x02\x03\x04\x05\x06\x07\x08 Ann,Speaker,5-7\x0B\x0C\x0E\x0F\x10\x11") << notText;
    // NUL bytes are normal in UTF-16, so what counts there is a whole character of zero: the two
    // bytes after the mark.
    QTest::newRow("UTF-16 byte-order mark, then NUL") << bytes("\xFF\xFE\0\0A\0") << notText;
    // One byte past the limit; readsUpToTheSizeLimit takes the size just below it.
    QTest::newRow("larger than 16 MiB")
        << QByteArray(16 * 1024 * 1024 + 1, 'a') << QStringLiteral("the file is larger than 16 MiB");
}

void TestAgendaFile::refusesWhatIsNoAgenda() {
    QFETCH(QByteArray, file);
    QFETCH(QString, error);

    const AgendaRead read = readAgenda(file, AnsiCodec(1252));
    QCOMPARE(read.error, std::optional(error));
    // A refused file hands over no rows, not even those that could have been read before the
    // fault.
    QCOMPARE(read.rows, QList<AgendaRow>());
}

void TestAgendaFile::readsUpToTheSizeLimit() {
    QByteArray file("Ann,Speaker,");
    file.append(QByteArray(16 * 1024 * 1024 - file.size(), 'x'));
    const AgendaRead read = readAgenda(file, AnsiCodec(1252));
    QCOMPARE(read.error, std::nullopt);
    QCOMPARE(read.rows.size(), 1);
    QCOMPARE(read.rows[0].name, QStringLiteral("Ann"));
    QCOMPARE(read.problems.size(), 1);
    QCOMPARE(read.problems[0].line, 1);
}

void TestAgendaFile::readsPastedRows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("delimiter");
    QTest::addColumn<QList<AgendaRow>>("rows");

    QTest::newRow("spreadsheet cells")
        << QStringLiteral("Ann Lee\tSpeaker\t5-7\nBob, Jr.\tEvaluator\t2 - 3\n") << QChar(u'\t')
        << QList{row("Ann Lee", "Speaker", preset(5, 5, 7)), row("Bob, Jr.", "Evaluator", preset(7, 2, 3))};
    // A spreadsheet quotes a cell that holds a line break, so the break belongs to the name and
    // does not start a new row. The header puts Role before Name.
    QTest::newRow("spreadsheet cells with a header and a cell of two lines")
        << QStringLiteral("Role\tName\r\nSpeaker\t\"Ann\nLee\"\r\nEvaluator\tZoë\r\n") << QChar(u'\t')
        << QList{row("Ann\nLee", "Speaker"), row(QStringLiteral("Zoë"), "Evaluator")};
    // The second line holds only tabs and gives no row.
    QTest::newRow("empty cells") << QStringLiteral("Ann\t\t1-2\n\t\t\n") << QChar(u'\t')
                                 << QList{row("Ann", "", preset(8, 1, 2))};
    QTest::newRow("one CSV line") << QStringLiteral("\"Lee, Ann\",Speaker,12-15") << QChar(u',')
                                  << QList{row("Lee, Ann", "Speaker", preset(1, 12, 15))};
    // With no delimiter in the text a comma is assumed, and the whole text is the name.
    QTest::newRow("one name") << QStringLiteral("Ann") << QChar(u',') << QList{row("Ann", "")};
}

void TestAgendaFile::readsPastedRows() {
    QFETCH(QString, text);
    QFETCH(QChar, delimiter);
    QFETCH(QList<AgendaRow>, rows);

    const AgendaRead read = readAgendaText(text);
    QCOMPARE(read.error, std::nullopt);
    QCOMPARE(read.delimiter, delimiter);
    QCOMPARE(read.rows, rows);
    QCOMPARE(read.problems, QList<AgendaProblem>());
}

void TestAgendaFile::writesPlanningColumnsQuotingOnlyWhatNeedsIt() {
    // A comma, a quote, a line break or spaces at either end put a field in quotes; without them
    // the spaces would be trimmed on reading. A semicolon or a tab needs none, because the
    // delimiter written is a comma. The empty row still gets its line, with "no" in the last
    // column.
    const QList<AgendaRow> rows{row("Smith, Ann", "Speaker", preset(5, 5, 7), true),
                                row(" Bob ", "Evaluator \"general\"", manual(3, 9)),
                                row("Cleo;Dan\tEve", "Two\r\nlines"), row("", "")};
    QCOMPARE(writeAgenda(rows), bytes("\xEF\xBB\xBFName,Role,Range,No grace below\r\n"
                                      "\"Smith, Ann\",Speaker,05 - 07 minutes,yes\r\n"
                                      "\" Bob \",\"Evaluator \"\"general\"\"\",3 - 9 minutes,no\r\n"
                                      "Cleo;Dan\tEve,\"Two\r\nlines\",,no\r\n"
                                      ",,,no\r\n"));
    // Without rows the header is still written.
    QCOMPARE(writeAgenda({}), bytes("\xEF\xBB\xBFName,Role,Range,No grace below\r\n"));
}

void TestAgendaFile::writesPlannedStartsOnlyWhenPlanned() {
    const QList<AgendaRow> rows{planned(row("Ann", "Speaker", preset(5, 5, 7)), 19, 30),
                                row("Bob", "Evaluator", manual(3, 9)),
                                planned(row("Cleo", "Table topics"), 19, 41, 15)};
    // One planned row is enough to add the column, and the rows without a start leave it empty.
    // Seconds are written only when they are not zero: 19:30 but 19:41:15.
    const QByteArray file = bytes("\xEF\xBB\xBFName,Role,Range,No grace below,Planned\r\n"
                                  "Ann,Speaker,05 - 07 minutes,no,19:30\r\n"
                                  "Bob,Evaluator,3 - 9 minutes,no,\r\n"
                                  "Cleo,Table topics,,no,19:41:15\r\n");
    QCOMPARE(writeAgenda(rows), file);
    QCOMPARE(readAgenda(file, AnsiCodec(1252)).rows, rows);

    QList<AgendaRow> meeting = rows;
    // 402 seconds are written as 0:06:42. The default rules leave Qualified empty, and Planned
    // comes last, after Start.
    meeting[0] = timed(meeting[0], timing(402, "yellow", 0, 300, 420, at(19, 33, 20)));
    QCOMPARE(
        exportMeeting(meeting, MeetingRules{}),
        bytes("\xEF\xBB\xBFName,Role,Range,Time,Seconds,Last signal,Correction,Qualified,Start,Planned\r\n"
              "Ann,Speaker,05 - 07 minutes,0:06:42,402,yellow,0,,2024-05-17 19:33:20,19:30\r\n"
              "Bob,Evaluator,3 - 9 minutes,,,,,,,\r\n"
              "Cleo,Table topics,,,,,,,,19:41:15\r\n"));
}

void TestAgendaFile::writtenRowsReadBackTheSame() {
    // Rows chosen for what writing could lose: outer spaces, a role of one space or one quote, a
    // lone carriage return, a minimum above the maximum, a time of 0 seconds, which is not the
    // same as no time, and a row whose only content is its mark.
    const QList<AgendaRow> rows{
        row("Smith, Ann", "Speaker", preset(5, 5, 7)),
        row("Bob \"the voice\" Lee", "Evaluator, \"general\"", preset(0, 15, 20), true),
        row("Two\r\nlines", "LF\nand CR\ronly", preset(8, 1, 2)),
        row("  leading and trailing  ", " ", manual(3, 9)),
        row(QStringLiteral("山田太郎"), QStringLiteral("司会"), manual(0, 120)),
        row(QStringLiteral("Зоя Müller 🎤"), QStringLiteral("محمد"), manual(9, 3)),
        row("semi;colon\ttab", "\"", std::nullopt, true),
        timed(row("Ann", "Speaker", preset(6, 4, 6)), timing(402, "yellow", 10, 240, 360, at(19, 30, 5))),
        timed(row("Bob", "Table topics"), timing(0, "none", -5, 60, 120)),
        // Timed in another range than planned.
        timed(row("Cleo", "Speaker", preset(5, 5, 7)), timing(3725, "red", 0, 180, 240, at(23, 59, 59))),
        timed(row("Dan", "Evaluator", manual(2, 4)), timing(61, "green", -125, 120, 240)),
        row("", "", std::nullopt, true),
    };
    const QByteArray file = writeAgenda(rows);
    // The timing columns appear because some rows are timed. Timed range keeps the limits a speech
    // was timed in, which the planned Range cannot give back for Cleo or for Bob without a range.
    // No row is planned, so there is no Planned column.
    QVERIFY(file.startsWith("\xEF\xBB\xBFName,Role,Range,No grace below,Time,Seconds,Last signal,Correction,"
                            "Timed range,Start\r\n"));
    // The byte-order mark settles the encoding, so the code page of the system must make no
    // difference.
    for (int codePage : {1252, 932}) {
        const AgendaRead read = readAgenda(file, AnsiCodec(codePage));
        QCOMPARE(read.error, std::nullopt);
        QCOMPARE(read.encoding, QStringLiteral("UTF-8 with byte-order mark"));
        QCOMPARE(read.problems, QList<AgendaProblem>());
        QCOMPARE(read.rows, rows);
    }
}

void TestAgendaFile::tenThousandRowsReadBack() {
    QList<AgendaRow> rows;
    // Every name has a comma and every second role has quotes, so quoting is at work on each line.
    // Each third row gets a manual range; i % 61 keeps its minimum within 0 to 60, the most a
    // range accepts.
    for (int i = 1; i <= 10000; ++i)
        rows.append(row(QStringLiteral("Speaker %1, the %2th").arg(i).arg(i),
                        i % 2 ? QStringLiteral("Speaker") : QStringLiteral("Evaluator \"general\""),
                        i % 3 ? std::optional(preset(5, 5, 7)) : std::optional(manual(i % 61, 0))));
    const AgendaRead read = readAgenda(writeAgenda(rows), AnsiCodec(1252));
    QCOMPARE(read.error, std::nullopt);
    QCOMPARE(read.problems, QList<AgendaProblem>());
    QCOMPARE(read.rows.size(), 10000);
    // Single rows are checked first, against values written out by hand. The row at index 8 comes
    // from i = 9: odd, so a Speaker, and divisible by 3, so manual with 9 % 61 = 9.
    QCOMPARE(read.rows.first(), row("Speaker 1, the 1th", "Speaker", preset(5, 5, 7)));
    QCOMPARE(read.rows.last(), row("Speaker 10000, the 10000th", "Evaluator \"general\"", preset(5, 5, 7)));
    QCOMPARE(read.rows[8], row("Speaker 9, the 9th", "Speaker", manual(9, 0)));
    QCOMPARE(read.rows, rows);
}

namespace {
QList<AgendaRow> smallMeeting() {
    // Each timed row stands for one case of qualifying: Ann within her limits, Bob 5 seconds short
    // with no grace below, Cleo far over, Eve exactly 30 seconds short, and Dan not timed. The
    // limits are those of the planned range, which exportedMeetingReadsBack depends on.
    return {
        timed(row("Ann Lee", "Speaker", preset(5, 5, 7)), timing(402, "yellow", 10, 300, 420, at(19, 30, 5))),
        timed(row("Bob, Jr.", "Evaluator", preset(7, 2, 3), true),
              timing(115, "none", -5, 120, 180, at(19, 40, 0))),
        timed(row("Cleo", "Table topics", preset(8, 1, 2)), timing(3725, "red", 0, 60, 120, at(19, 50, 30))),
        timed(row("Eve", "Speaker", manual(3, 4)), timing(150, "green", 0, 180, 240, at(20, 0, 0))),
        row("Dan", "Closing"),
    };
}
} // namespace

void TestAgendaFile::exportsTheMeeting_data() {
    QTest::addColumn<bool>("contest");
    QTest::addColumn<int>("grace");
    QTest::addColumn<QByteArray>("file");

    // Outside a contest Qualified stays empty, whatever the time and the grace.
    QTest::newRow("club rules")
        << false << 30
        << bytes("\xEF\xBB\xBFName,Role,Range,Time,Seconds,Last signal,Correction,Qualified,"
                 "Start\r\n"
                 "Ann Lee,Speaker,05 - 07 minutes,0:06:42,402,yellow,+10,,2024-05-17 19:30:05\r\n"
                 "\"Bob, Jr.\",Evaluator,02 - 03 minutes,0:01:55,115,none,-5,,2024-05-17 19:40:00\r\n"
                 "Cleo,Table topics,01 - 02 minutes,1:02:05,3725,red,0,,2024-05-17 19:50:30\r\n"
                 "Eve,Speaker,3 - 4 minutes,0:02:30,150,green,0,,2024-05-17 20:00:00\r\n"
                 "Dan,Closing,,,,,,,\r\n");
    // Eve's 150 is just 180 - 30, so the grace includes its last second. Bob's 115 would pass 120
    // - 30 = 90, but his row allows no grace below. Dan has no time, so he is neither yes nor no.
    QTest::newRow("contest rules, grace 30")
        << true << 30
        << bytes("\xEF\xBB\xBFName,Role,Range,Time,Seconds,Last signal,Correction,Qualified,Start\r\n"
                 "Ann Lee,Speaker,05 - 07 minutes,0:06:42,402,yellow,+10,yes,2024-05-17 19:30:05\r\n"
                 "\"Bob, Jr.\",Evaluator,02 - 03 minutes,0:01:55,115,none,-5,no,2024-05-17 19:40:00\r\n"
                 "Cleo,Table topics,01 - 02 minutes,1:02:05,3725,red,0,no,2024-05-17 19:50:30\r\n"
                 "Eve,Speaker,3 - 4 minutes,0:02:30,150,green,0,yes,2024-05-17 20:00:00\r\n"
                 "Dan,Closing,,,,,,,\r\n");
    // Only Eve changes: without grace her 150 is below the minimum of 180.
    QTest::newRow("contest rules, no grace")
        << true << 0
        << bytes("\xEF\xBB\xBFName,Role,Range,Time,Seconds,Last signal,Correction,Qualified,Start\r\n"
                 "Ann Lee,Speaker,05 - 07 minutes,0:06:42,402,yellow,+10,yes,2024-05-17 19:30:05\r\n"
                 "\"Bob, Jr.\",Evaluator,02 - 03 minutes,0:01:55,115,none,-5,no,2024-05-17 19:40:00\r\n"
                 "Cleo,Table topics,01 - 02 minutes,1:02:05,3725,red,0,no,2024-05-17 19:50:30\r\n"
                 "Eve,Speaker,3 - 4 minutes,0:02:30,150,green,0,no,2024-05-17 20:00:00\r\n"
                 "Dan,Closing,,,,,,,\r\n");
}

void TestAgendaFile::exportsTheMeeting() {
    QFETCH(bool, contest);
    QFETCH(int, grace);
    QFETCH(QByteArray, file);
    QCOMPARE(exportMeeting(smallMeeting(), MeetingRules{contest, grace}), file);
}

void TestAgendaFile::exportsTimesAsHoursMinutesSeconds_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("time");

    QTest::newRow("none") << 0 << "0:00:00";
    QTest::newRow("under a minute") << 59 << "0:00:59";
    QTest::newRow("a minute") << 60 << "0:01:00";
    QTest::newRow("a speech") << 408 << "0:06:48";
    QTest::newRow("an hour less a second") << 3599 << "0:59:59";
    QTest::newRow("an hour") << 3600 << "1:00:00";
    // 7265 = 2 * 3600 + 1 * 60 + 5. Minutes and seconds are padded to two digits, hours are not,
    // and they are not folded into days, as the next line shows.
    QTest::newRow("two hours and more") << 7265 << "2:01:05";
    QTest::newRow("a hundred hours") << 360000 << "100:00:00";
}

void TestAgendaFile::exportsTimesAsHoursMinutesSeconds() {
    QFETCH(int, seconds);
    QFETCH(QString, time);

    const QList<AgendaRow> rows{timed(row("Ann", "Speaker"), timing(seconds, "none", 0, 0, 0))};
    // Both files have Time and Seconds side by side, so one fragment serves for both. Its first
    // comma ends the field before Time: the empty Range in the export, the "no" of No grace below
    // in the saved agenda.
    const QString expected = QStringLiteral(",%1,%2,").arg(time).arg(seconds);
    const QString exported = QString::fromUtf8(exportMeeting(rows, MeetingRules{false, 30}));
    // The line break in front ties the match to the start of Ann's line.
    QVERIFY2(exported.contains(QStringLiteral("\r\nAnn,Speaker,") + expected), qPrintable(exported));
    const QString saved = QString::fromUtf8(writeAgenda(rows));
    QVERIFY2(saved.contains(QStringLiteral("\r\nAnn,Speaker,,no") + expected), qPrintable(saved));

    // The time alone, without its seconds, reads back the same.
    const AgendaRead read =
        readAgenda(QStringLiteral("Name,Time\r\nAnn,%1\r\n").arg(time).toUtf8(), AnsiCodec(1252));
    QCOMPARE(read.problems, QList<AgendaProblem>());
    QCOMPARE(read.rows.size(), 1);
    QVERIFY(read.rows[0].timing);
    QCOMPARE(read.rows[0].timing->seconds, seconds);
}

void TestAgendaFile::exportedMeetingReadsBack() {
    // The export keeps no "no grace below"; every other part of these rows comes back.
    QList<AgendaRow> rows = smallMeeting();
    // Bob's is the one row with the mark, so it is cleared before the comparison.
    rows[1].noGraceBelow = false;
    // The export has no Timed range column, so the limits are worked out again from Range. That
    // gives the same timing only because smallMeeting times its rows in their planned ranges.
    // Qualified is filled under these rules and must be ignored on reading.
    const AgendaRead read = readAgenda(exportMeeting(rows, MeetingRules{true, 30}), AnsiCodec(1252));
    QCOMPARE(read.error, std::nullopt);
    QCOMPARE(read.problems, QList<AgendaProblem>());
    QCOMPARE(read.rows, rows);
}

// Runs with a QCoreApplication alone, so no display is needed; a test that uses widgets or the
// clipboard cannot be added here.
QTEST_GUILESS_MAIN(TestAgendaFile)
#include "tst_agenda_file.moc"
