// The main window resized through any sequence of sizes, tiny and huge, then back to its design
// size, where it must still time a speech and paint.
// Input: window sizes, four bytes each (see FuzzInput::windowLength), to the end.
#include "TimerUnit_2_1/tform1.h"
#include "fuzz_app.h"
#include "fuzz_input.h"
#include "platform/clock.h"
#include "platform/fonts.h"

#include <QScrollArea>

namespace {
void checkLayout(TForm1& form) {
    for (QWidget* control : form.clientArea()->findChildren<QWidget*>()) {
        FUZZ_EXPECT(control->width() >= 0 && control->height() >= 0);
    }
    // The clock fills its panel, and the client area covers what the scroll area shows.
    FUZZ_EXPECT(form.Label1->geometry() == form.Panel2->contentsRect());
    const QSize content = form.scrollArea()->widget()->size();
    const QSize viewport = form.scrollArea()->viewport()->size();
    FUZZ_EXPECT(content.width() >= viewport.width() && content.height() >= viewport.height());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ensureFuzzApplication();
    static FakeClock clock;
    static const bool once = [] {
        registerProgramFonts();
        Clock::install(&clock);
        return true;
    }();
    (void)once;

    FuzzInput input(data, size);
    TForm1 form;
    // Shown to the program but never to a screen: resizes take effect at once and nothing of a
    // huge size is ever painted.
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    for (int steps = 0; !input.atEnd() && steps < 64; ++steps) {
        form.resize(input.windowLength(), input.windowLength());
        checkLayout(form);
    }
    form.resize(TForm1::designClientSize);
    checkLayout(form);

    // The window goes on: it paints, and a speech of a minute and a second is timed.
    FUZZ_EXPECT(!form.grab().isNull());
    form.StartB->click();
    FUZZ_EXPECT(form.Timer1->enabled());
    for (int second = 0; second < 61; ++second) {
        clock.advanceMs(1000);
        form.Timer1->fire();
    }
    FUZZ_EXPECT(form.clockText() == QStringLiteral("01 : 01"));
    form.StopB->click();
    FUZZ_EXPECT(!form.Timer1->enabled());
    return 0;
}
