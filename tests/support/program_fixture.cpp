/*
 * Puts the fake clock and recording player in place before building the program, tears down in
 * reverse, and fires both timers by hand after moving time.
 */
#include "support/program_fixture.h"

ProgramFixture::ProgramFixture() {
    Clock::install(&clock);
    CuePlayer::install(&cues);
    m_program = std::make_unique<Program>();
}

ProgramFixture::~ProgramFixture() {
    m_program.reset();
    CuePlayer::install(nullptr);
    Clock::install(nullptr);
}

void ProgramFixture::advance(qint64 ms) {
    clock.advanceMs(ms);
    form().Timer1->fire();
    form().Timer2->fire();
}

void ProgramFixture::seconds(int n) {
    for (int i = 0; i < n; ++i)
        advance(1000);
}
