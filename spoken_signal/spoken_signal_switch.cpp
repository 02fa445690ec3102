/*
 * Hands the system voice's factory and its missing reason to a new spoken signal, then feeds it
 * the lamp changes.
 */
#include "spoken_signal/spoken_signal_switch.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "platform/voice_engine.h"
#include "spoken_signal/spoken_signal.h"

SpokenSignal* makeSpokenSignal(TimerSurface* timer) {
    auto* spoken = new SpokenSignal(makeSystemVoice, voiceMissingReason, timer);
    QObject::connect(timer, &TimerSurface::litSignalChanged, spoken, &SpokenSignal::signalLit);
    return spoken;
}
