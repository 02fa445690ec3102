#pragma once

#include "About/taboutbox.h"
#include "TimerUnit_2_1/tform1.h"
#include "app/program.h"
#include "platform/clock.h"
#include "report/tform2.h"
#include "signals/cue_player.h"

#include <QStringList>
#include <memory>

// Remembers every cue the program starts, in order, instead of playing it.
class RecordingCuePlayer : public CuePlayer {
public:
    void play(const QString& name) override { played.append(name); }
    QStringList played;
};

// The program's three windows as start-up makes them, on a fake clock and a recording cue player.
// Form1, AboutBox and Form2 point at them while the fixture lives.
class ProgramFixture {
public:
    ProgramFixture();
    ~ProgramFixture();

    TForm1& form() { return m_program->mainWindow(); }
    FakeClock clock;
    RecordingCuePlayer cues;

    // Moves the clock by ms, then delivers a tick of the clock timer (if it runs) and of the
    // count-down timer (if it runs), as one second of the event loop would.
    void advance(qint64 ms);
    // advance(1000) n times.
    void seconds(int n);
    // Delivers one tick of the clock timer at the present time.
    bool tickClock() { return form().Timer1->fire(); }

private:
    std::unique_ptr<Program> m_program;
};
