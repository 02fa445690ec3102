#include "support/program_fixture.h"

#include "platform/fonts.h"
#include "platform/no_settings.h"

ProgramFixture::ProgramFixture() {
    keepNothingBetweenRuns();
    registerProgramFonts();
    Clock::install(&clock);
    CuePlayer::install(&cues);
    m_form = std::make_unique<TForm1>();
    AboutBox = new TAboutBox(m_form.get());
    Form2 = new TForm2(m_form.get());
}

ProgramFixture::~ProgramFixture() {
    delete Form2;
    Form2 = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    m_form.reset();
    CuePlayer::install(nullptr);
    Clock::install(nullptr);
}

void ProgramFixture::advance(qint64 ms) {
    clock.advanceMs(ms);
    m_form->Timer1->fire();
    m_form->Timer2->fire();
}

void ProgramFixture::seconds(int n) {
    for (int i = 0; i < n; ++i)
        advance(1000);
}
