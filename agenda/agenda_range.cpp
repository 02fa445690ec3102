#include "agenda/agenda_range.h"

#include "TimerUnit_2_1/speech_ranges.h"

namespace {
// The manual range's limits, as the main window's spin edits take them.
constexpr int maxRangeMinutes = 120;

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isDash(QChar c) {
    return c == u'-' || c == QChar(0x2013) || c == QChar(0x2014);
}

void skipSpaces(QStringView text, qsizetype& at) {
    while (at < text.size() && text[at].isSpace())
        ++at;
}

// Whole minutes at `at`: one or more ASCII digits, leading zeros allowed; nothing beyond the
// manual range's limit (which also keeps a long run of digits from overflowing).
std::optional<int> readMinutes(QStringView text, qsizetype& at) {
    const qsizetype start = at;
    int value = 0;
    while (at < text.size() && isAsciiDigit(text[at])) {
        value = value * 10 + (text[at].unicode() - u'0');
        if (value > maxRangeMinutes)
            return std::nullopt;
        ++at;
    }
    if (at == start)
        return std::nullopt;
    return value;
}

// Whether the rest is nothing or one of the words a range may end with.
bool isUnitOrNothing(QStringView rest) {
    if (rest.isEmpty())
        return true;
    for (const auto* unit : {"minutes", "min", "m"})
        if (rest.compare(QLatin1String(unit), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

std::optional<AgendaRange> parseAgendaRange(QStringView text) {
    qsizetype at = 0;
    skipSpaces(text, at);
    const std::optional<int> minMinutes = readMinutes(text, at);
    if (!minMinutes)
        return std::nullopt;
    skipSpaces(text, at);
    if (at >= text.size() || !isDash(text[at]))
        return std::nullopt;
    ++at;
    skipSpaces(text, at);
    const std::optional<int> maxMinutes = readMinutes(text, at);
    if (!maxMinutes)
        return std::nullopt;
    if (!isUnitOrNothing(text.mid(at).trimmed()))
        return std::nullopt;

    for (std::size_t i = 0; i < presetRanges.size(); ++i)
        if (presetRanges[i].minMinutes == *minMinutes && presetRanges[i].maxMinutes == *maxMinutes)
            return AgendaRange{int(i), *minMinutes, *maxMinutes};
    return AgendaRange{-1, *minMinutes, *maxMinutes};
}

QString agendaRangeText(const AgendaRange& range) {
    if (range.presetIndex >= 0 && range.presetIndex < int(presetRanges.size()))
        return QString::fromLatin1(presetRanges[std::size_t(range.presetIndex)].caption);
    return QStringLiteral("%1 - %2 minutes").arg(range.minMinutes).arg(range.maxMinutes);
}
