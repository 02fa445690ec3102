/*
 * Converts a planned start between text and QTime, refusing text with a wrong part count, digit
 * count or range.
 */
#include "agenda/time_of_day.h"

#include <QList>

namespace {
std::optional<int> readDigits(QStringView text, int minDigits, int maxDigits, int highest) {
    text = text.trimmed();
    if (text.size() < minDigits || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        // Only ASCII digits pass, so a sign or a space inside the number fails.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > highest)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<QTime> readTimeOfDay(QStringView text) {
    const QList<QStringView> parts = text.trimmed().split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    const std::optional<int> hours = readDigits(parts[0], 1, 2, 23);
    const std::optional<int> minutes = readDigits(parts[1], 2, 2, 59);
    // Without a third part the seconds are 0, not empty, so "19:30" passes the check below.
    const std::optional<int> seconds = parts.size() == 3 ? readDigits(parts[2], 2, 2, 59) : 0;
    if (!hours || !minutes || !seconds)
        return std::nullopt;
    return QTime(*hours, *minutes, *seconds);
}

QString writeTimeOfDay(const QTime& time) {
    // Milliseconds are dropped in either form.
    return time.toString(time.second() == 0 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
}
