// The proportional re-layout through any sequence of window sizes, tiny and huge, and its rounding
// of any value.
// Input: eight doubles for the rounding, the number of controls (1 to 8) with each one's place,
// size and whether it keeps its size, then window sizes, four bytes each, to the end.
#include "fuzz_app.h"
#include "fuzz_input.h"
#include "platform/form_auto_size.h"

#include <QApplication>
#include <QResizeEvent>
#include <QWidget>

#include <bit>
#include <cmath>
#include <vector>

namespace {
void checkRounding(double value) {
    const int rounded = roundHalfEven(value);
    constexpr int limit = QWIDGETSIZE_MAX;
    FUZZ_EXPECT(rounded >= -limit && rounded <= limit);
    if (std::isnan(value)) {
        FUZZ_EXPECT(rounded == 0);
    } else if (std::fabs(value) <= limit) {
        const double distance = std::fabs(rounded - value);
        FUZZ_EXPECT(distance <= 0.5);
        if (distance == 0.5)
            FUZZ_EXPECT(rounded % 2 == 0);
    } else {
        FUZZ_EXPECT(rounded == (value > 0 ? limit : -limit));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ensureFuzzApplication();
    FuzzInput input(data, size);
    for (int i = 0; i < 8; ++i) {
        std::uint64_t bits = 0;
        for (int b = 0; b < 8; ++b)
            bits |= std::uint64_t(input.byte()) << (8 * b);
        checkRounding(std::bit_cast<double>(bits));
    }

    QWidget window;
    FormAutoSize autoSize(&window);
    struct Control {
        QWidget* widget;
        bool keepSize;
        QSize designSize;
    };
    std::vector<Control> controls;
    const int count = 1 + input.byte() % 8;
    for (int i = 0; i < count; ++i) {
        auto* widget = new QWidget(&window);
        widget->setGeometry(input.inRange(0, 2000), input.inRange(0, 2000), input.inRange(0, 2000),
                            input.inRange(0, 2000));
        const bool keepSize = input.byte() & 1;
        autoSize.addControl(widget, keepSize);
        controls.push_back({widget, keepSize, widget->size()});
    }

    QSize previous;
    while (!input.atEnd()) {
        const QSize outer(input.windowLength(), input.windowLength());
        const QSize remembered = autoSize.rememberedOuterSize();
        std::vector<QRect> before;
        for (const Control& control : controls)
            before.push_back(control.widget->geometry());
        QResizeEvent resize(outer, previous);
        QApplication::sendEvent(&window, &resize);
        previous = outer;
        FUZZ_EXPECT(autoSize.rememberedOuterSize() == outer);

        for (std::size_t i = 0; i < controls.size(); ++i) {
            const QRect now = controls[i].widget->geometry();
            FUZZ_EXPECT(now.width() >= 0 && now.height() >= 0);
            FUZZ_EXPECT(std::abs(now.x()) <= QWIDGETSIZE_MAX && std::abs(now.y()) <= QWIDGETSIZE_MAX);
            // A plain push button keeps its size wherever it moves.
            if (controls[i].keepSize)
                FUZZ_EXPECT(now.size() == controls[i].designSize);
            // What once shrank to nothing stays nothing.
            if (before[i].width() == 0)
                FUZZ_EXPECT(now.width() == 0);
            if (before[i].height() == 0)
                FUZZ_EXPECT(now.height() == 0);
            // A window grown wider never makes a control narrower or move it left, and the other
            // way round; the same for the height.
            if (!remembered.isEmpty() && !controls[i].keepSize) {
                const int dw = outer.width() - remembered.width();
                const int dh = outer.height() - remembered.height();
                FUZZ_EXPECT(dw * qint64(now.width() - before[i].width()) >= 0);
                FUZZ_EXPECT(dw * qint64(now.x() - before[i].x()) >= 0);
                FUZZ_EXPECT(dh * qint64(now.height() - before[i].height()) >= 0);
                FUZZ_EXPECT(dh * qint64(now.y() - before[i].y()) >= 0);
            }
        }
    }
    return 0;
}
