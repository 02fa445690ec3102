#pragma once

class SpokenSignal;
class TimerSurface;

// The spoken signal of a main window: the system's voice speaks the lamps the timer lights. A
// child of the surface; off until switched on (F9 or the clock panel's menu).
SpokenSignal* makeSpokenSignal(TimerSurface* timer);
