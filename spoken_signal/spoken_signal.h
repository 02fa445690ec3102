#pragma once

#include "TimerUnit_2_1/timer_surface.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class VoiceEngine;

// Speaks each signal as its lamp lights, for a speaker who cannot see the lamps: "Green",
// "Yellow", "Red" in the program's language (spoken_words.h). Off at the start of every run. The
// voice is made when the option is first switched on and starts in the background; a lamp that
// lights meanwhile is spoken once it is ready. The lamp already lit when the option is switched on
// is not spoken: only what changes is. A voice that fails to start turns the option off and leaves
// it unavailable, saying why.
class SpokenSignal : public QObject {
    Q_OBJECT
public:
    using EngineFactory = std::function<std::unique_ptr<VoiceEngine>()>;

    // Voices come from makeEngine; where it gives none, missingReason says why.
    SpokenSignal(EngineFactory makeEngine, std::function<QString()> missingReason, QObject* parent = nullptr);
    ~SpokenSignal() override;

    bool isOn() const { return m_on; }
    void setOn(bool on);
    void toggle() { setOn(!m_on); }

    // Whether it can be switched on; why not, said to the user.
    bool isAvailable() const;
    QString unavailableReason() const;

    // A lamp lit or put out (TimerSurface::litSignalChanged).
    void signalLit(TimerSignal signal);

signals:
    // Switched on or off, or found unavailable.
    void changed();

private:
    void voiceReady(const QList<QLocale>& locales);
    void voiceFailed(const QString& reason);
    void speak(TimerSignal signal);

    EngineFactory m_makeEngine;
    std::function<QString()> m_missingReason;
    std::unique_ptr<VoiceEngine> m_engine;
    bool m_on = false;
    bool m_ready = false;
    // The voice speaks the program's language, else English.
    bool m_translated = true;
    // Lit while the voice was starting.
    TimerSignal m_pending = TimerSignal::None;
    // Known once asked, or once the voice failed.
    mutable std::optional<QString> m_unavailable;
};
