/*
 * Turns lamp changes into spoken words through a voice engine that starts asynchronously. setOn()
 * creates the engine, voiceReady() picks its language and releases the waiting signal, and
 * voiceFailed() takes everything back to off. Signals pass through signalLit(), which drops them
 * while off, holds them while starting and otherwise speaks at once.
 */
#include "spoken_signal/spoken_signal.h"

#include "platform/voice_engine.h"
#include "spoken_signal/spoken_words.h"

SpokenSignal::SpokenSignal(EngineFactory makeEngine, std::function<QString()> missingReason, QObject* parent)
    : QObject(parent)
    , m_makeEngine(std::move(makeEngine))
    , m_missingReason(std::move(missingReason)) {}

SpokenSignal::~SpokenSignal() = default;

bool SpokenSignal::isAvailable() const {
    return unavailableReason().isEmpty();
}

QString SpokenSignal::unavailableReason() const {
    // Asked once and kept; an empty reason means available.
    if (!m_unavailable)
        m_unavailable = m_missingReason();
    return *m_unavailable;
}

void SpokenSignal::setOn(bool on) {
    if (on == m_on || (on && !isAvailable()))
        return;
    m_on = on;
    m_pending = TimerSignal::None;
    // Switching off keeps the engine, so switching on again reuses it, whether ready or still
    // starting.
    if (m_on && !m_engine) {
        m_engine = m_makeEngine();
        if (!m_engine) {
            // voiceFailed() emits changed() itself, hence the return.
            voiceFailed(m_missingReason());
            return;
        }
        connect(m_engine.get(), &VoiceEngine::ready, this, &SpokenSignal::voiceReady);
        connect(m_engine.get(), &VoiceEngine::failed, this, &SpokenSignal::voiceFailed);
        // Started after the connections, so that a result reported from within start() is heard.
        m_engine->start();
    }
    emit changed();
}

void SpokenSignal::signalLit(TimerSignal signal) {
    if (!m_on)
        return;
    if (!m_ready) {
        // Only the latest is kept: green then yellow during the start speaks just yellow, and a
        // lamp put out leaves nothing to say.
        m_pending = signal;
        return;
    }
    speak(signal);
}

void SpokenSignal::voiceReady(const QList<QLocale>& locales) {
    const QLocale language = programLanguage();
    if (const std::optional<QLocale> voice = voiceLocaleFor(language, locales)) {
        qCInfo(lcVoice) << "voice" << voice->name() << "for" << language.name();
        m_engine->setLocale(*voice);
    } else if (const std::optional<QLocale> english = voiceLocaleFor(QLocale(QLocale::English), locales)) {
        qCWarning(lcVoice) << "no voice for" << language.name() << "among" << locales.size()
                           << "locales: the signals are spoken in English by" << english->name();
        m_engine->setLocale(*english);
        m_translated = false;
    } else {
        qCWarning(lcVoice) << "no voice for" << language.name() << "nor English among" << locales.size()
                           << "locales: the speech service's default voice speaks";
    }
    m_ready = true;
    // The option may have been switched off during the start; with nothing pending, speak() gets
    // an empty word and stays silent.
    if (m_on)
        speak(m_pending);
    m_pending = TimerSignal::None;
}

void SpokenSignal::voiceFailed(const QString& reason) {
    qCWarning(lcVoice) << "no voice:" << reason;
    // Replaces the cached answer, so a non-empty reason makes setOn() refuse from now on.
    m_unavailable = reason;
    m_on = false;
    m_ready = false;
    m_pending = TimerSignal::None;
    // Deleted later: the failure may be reported from within the engine's own call.
    if (m_engine)
        m_engine.release()->deleteLater();
    emit changed();
}

void SpokenSignal::speak(TimerSignal signal) {
    const QString word = spokenWord(signal, m_translated);
    if (!word.isEmpty())
        m_engine->say(word);
}
