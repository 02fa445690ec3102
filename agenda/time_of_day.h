#pragma once

#include <QString>
#include <QTime>

#include <optional>

// A planned start as the agenda's file and table hold it: the local time of day "19:30" or
// "19:30:00" (hours 0 to 23, one or two digits; minutes and seconds two digits; spaces around the
// colons allowed).
std::optional<QTime> readTimeOfDay(QStringView text);
// "19:30", or "19:30:15" when the seconds are not zero.
QString writeTimeOfDay(const QTime& time);
