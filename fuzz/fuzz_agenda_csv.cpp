// The agenda file, with any bytes in the locale's code page (Western or Japanese) or any pasted
// text: whatever is read is a well-formed agenda, and writing the rows read and reading them back
// gives the same rows, in a file that itself writes back byte for byte.
// Input: one byte choosing what runs, then the file.
//   bit 0:  the locale's code page: 1252, or 932 when set
//   bit 1:  the rest read as a file (readAgenda) when clear, as pasted UTF-8 text (readAgendaText)
//           when set
#include "TimerUnit_2_1/speech_ranges.h"
#include "agenda/agenda_file.h"
#include "fuzz_input.h"
#include "platform/ansi_codec.h"

#include <QSet>

namespace {
bool isControl(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7f && u < 0xa0);
}

bool holdsControls(const QString& text) {
    for (QChar c : text)
        if (isControl(c))
            return true;
    return false;
}

// A range as the main window can take it: a preset with its own minutes, or a manual range whose
// minutes are no preset's.
void expectValidRange(const AgendaRange& range) {
    FUZZ_EXPECT(range.minMinutes >= 0 && range.minMinutes <= 120);
    FUZZ_EXPECT(range.maxMinutes >= 0 && range.maxMinutes <= 120);
    FUZZ_EXPECT(range.presetIndex >= -1 && range.presetIndex < int(presetRanges.size()));
    for (std::size_t i = 0; i < presetRanges.size(); ++i) {
        const bool samesMinutes =
            presetRanges[i].minMinutes == range.minMinutes && presetRanges[i].maxMinutes == range.maxMinutes;
        FUZZ_EXPECT(samesMinutes == (range.presetIndex == int(i)));
    }
    FUZZ_EXPECT(parseAgendaRange(agendaRangeText(range)) == range);
}

void expectWellFormed(const AgendaRead& read) {
    FUZZ_EXPECT(read.delimiter == u',' || read.delimiter == u';' || read.delimiter == u'\t');
    if (read.error) {
        FUZZ_EXPECT(!read.error->isEmpty());
        FUZZ_EXPECT(read.rows.isEmpty() && read.problems.isEmpty());
        return;
    }
    int lastLine = 1;
    for (const AgendaProblem& problem : read.problems) {
        FUZZ_EXPECT(problem.line >= lastLine);
        FUZZ_EXPECT(!problem.text.trimmed().isEmpty() && !problem.reason.isEmpty());
        lastLine = problem.line;
    }
    for (const AgendaRow& row : read.rows) {
        FUZZ_EXPECT(!holdsControls(row.name) && !holdsControls(row.role));
        if (row.range)
            expectValidRange(*row.range);
        if (const std::optional<AgendaTiming>& timing = row.timing) {
            FUZZ_EXPECT(timing->seconds >= 0);
            FUZZ_EXPECT(QSet<QString>({QStringLiteral("none"), QStringLiteral("green"),
                                       QStringLiteral("yellow"), QStringLiteral("red")})
                            .contains(timing->lastSignal));
            FUZZ_EXPECT(timing->minSeconds % 60 == 0 && timing->maxSeconds % 60 == 0);
        }
    }
}

void expectRoundTrip(const AgendaRead& read, const AnsiCodec& codePage) {
    if (read.error)
        return;
    const QByteArray written = writeAgenda(read.rows);
    if (written.size() > maxAgendaFileBytes)
        return;
    const AgendaRead back = readAgenda(written, codePage);
    FUZZ_EXPECT(!back.error);
    FUZZ_EXPECT(back.problems.isEmpty());
    FUZZ_EXPECT(back.delimiter == u',');
    FUZZ_EXPECT(back.encoding == QStringLiteral("UTF-8 with byte-order mark"));
    FUZZ_EXPECT(back.rows == read.rows);
    FUZZ_EXPECT(writeAgenda(back.rows) == written);

    // The export keeps neither "no grace below" nor the range timed, and a row with nothing else
    // is a blank line; each other row comes back by name, role and time.
    for (bool contest : {false, true}) {
        const AgendaRead exported = readAgenda(exportMeeting(read.rows, MeetingRules{contest, 30}), codePage);
        FUZZ_EXPECT(!exported.error && exported.problems.isEmpty());
        qsizetype at = 0;
        for (const AgendaRow& row : read.rows) {
            if (row.name.trimmed().isEmpty() && row.role.trimmed().isEmpty() && !row.range && !row.timing)
                continue;
            FUZZ_EXPECT(at < exported.rows.size());
            const AgendaRow& again = exported.rows[at++];
            FUZZ_EXPECT(again.name == row.name && again.role == row.role && again.range == row.range);
            FUZZ_EXPECT(again.timing.has_value() == row.timing.has_value());
            if (row.timing)
                FUZZ_EXPECT(again.timing->seconds == row.timing->seconds &&
                            again.timing->correctionSeconds == row.timing->correctionSeconds &&
                            again.timing->startedAt == row.timing->startedAt);
        }
        FUZZ_EXPECT(at == exported.rows.size());
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t choice = input.byte();
    const AnsiCodec codePage(choice & 1 ? 932 : 1252);
    AgendaRead read;
    if (choice & 2) {
        read = readAgendaText(input.utf8Rest());
    } else {
        QByteArray bytes;
        while (!input.atEnd())
            bytes.append(char(input.byte()));
        read = readAgenda(bytes, codePage);
    }
    expectWellFormed(read);
    expectRoundTrip(read, codePage);
    return 0;
}
