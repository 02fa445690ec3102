#include "spoken_signal/spoken_words.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// Spoken aloud, alone, the moment a lamp lights: a speaker who cannot see the lamps hears them.
const char* const words[] = {
    //: Spoken aloud by the computer's voice when the green lamp lights.
    QT_TRANSLATE_NOOP("SpokenSignal", "Green"),
    //: Spoken aloud by the computer's voice when the yellow lamp lights.
    QT_TRANSLATE_NOOP("SpokenSignal", "Yellow"),
    //: Spoken aloud by the computer's voice when the red lamp lights.
    QT_TRANSLATE_NOOP("SpokenSignal", "Red"),
};
} // namespace

QString spokenWord(TimerSignal signal, bool translated) {
    if (signal == TimerSignal::None)
        return {};
    const char* word = words[int(signal) - int(TimerSignal::Green)];
    return translated ? QCoreApplication::translate("SpokenSignal", word) : QString::fromLatin1(word);
}

QLocale programLanguage() {
    //: The language of this translation as a locale names it (de, fr, pt_BR, zh_CN…): the computer's
    //: voice that speaks the signals is chosen by it.
    return QLocale(QCoreApplication::translate("SpokenSignal", "en"));
}

std::optional<QLocale> voiceLocaleFor(const QLocale& language, const QList<QLocale>& available) {
    QList<QLocale> sameLanguage;
    std::copy_if(available.begin(), available.end(), std::back_inserter(sameLanguage),
                 [&](const QLocale& voice) { return voice.language() == language.language(); });
    if (sameLanguage.isEmpty())
        return std::nullopt;
    const QLocale languageDefault(language.language());
    for (const QLocale::Territory territory : {language.territory(), languageDefault.territory()})
        for (const QLocale& voice : sameLanguage)
            if (voice.territory() == territory)
                return voice;
    return *std::min_element(sameLanguage.begin(), sameLanguage.end(),
                             [](const QLocale& a, const QLocale& b) { return a.name() < b.name(); });
}
