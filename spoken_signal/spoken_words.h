#pragma once

#include "TimerUnit_2_1/timer_surface.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

// What the spoken signal says and in which voice: the lit lamp's colour, one word, in the program's
// language where the speech service has a voice for it, else in English.

// The word spoken as a signal's lamp lights ("Green"), in the program's language when translated,
// else in English; empty for none.
QString spokenWord(TimerSignal signal, bool translated = true);
// The language the program's catalogue speaks (English without one).
QLocale programLanguage();
// The voice among available for language: the same language and country, else the same language
// in the country its locale names by default (Spanish of Spain, Arabic of Egypt), else the first
// of the same language by name; none where the service speaks no such language.
std::optional<QLocale> voiceLocaleFor(const QLocale& language, const QList<QLocale>& available);
