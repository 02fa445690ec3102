// The line printer's layout of any text on any page with any font size.
// Input: page width and height, the font's character height and average width, eight character
// widths (a character's width is the one its code picks), whether widths add up or shrink at some
// character pairs as kerning does, then the text as UTF-16.
#include "fuzz_input.h"
#include "platform/line_layout.h"

#include <QVector>

#include <array>

namespace {
class FuzzMetrics : public TextMetrics {
public:
    int height() const override { return m_height; }
    int averageCharWidth() const override { return m_average; }
    int width(QStringView text) const override {
        qint64 total = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            total += m_widths[text[i].unicode() % m_widths.size()];
            // Kerning: a pair of equal characters stands closer than its two widths.
            if (m_kerning && i > 0 && text[i] == text[i - 1])
                total -= m_widths[text[i].unicode() % m_widths.size()] / 2;
        }
        return int(qMin<qint64>(total, std::numeric_limits<int>::max()));
    }

    int m_height = 0;
    int m_average = 0;
    std::array<int, 8> m_widths{};
    bool m_kerning = false;
};

class RecordingSink : public LineSink {
public:
    void draw(const LineDraw& piece) override { pieces.append(piece); }
    void newPage() override { ++pages; }
    QVector<LineDraw> pieces;
    int pages = 1;
};

bool isControl(QChar c) {
    return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

// One character, a surrogate pair counting as one.
bool isOneCharacter(const QString& text) {
    return text.size() == 1 || (text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    // A printer's page in device pixels: nothing, or anything up to several metres at 1200 dpi.
    const QSize page(input.inRange(-16, 1 << 18), input.inRange(-16, 1 << 18));
    FuzzMetrics metrics;
    // Fonts from a hair to a page high.
    metrics.m_height = input.inRange(0, 1 << 16);
    metrics.m_average = input.inRange(0, 1 << 16);
    for (int& width : metrics.m_widths)
        width = input.inRange(0, 1 << 16);
    metrics.m_kerning = input.byte() & 1;
    const QString text = input.utf16Rest();

    RecordingSink sink;
    LineLayout layout(metrics, page, sink);
    layout.write(text);
    layout.newLine();

    // Every character but the controls is placed, once and in order.
    QString placed;
    QString expected;
    QVector<qsizetype> source; // where each character of expected stands in text
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isControl(text[i])) {
            expected.append(text[i]);
            source.append(i);
        }
    }
    int lastPage = 1;
    for (const LineDraw& piece : std::as_const(sink.pieces)) {
        FUZZ_EXPECT(!piece.text.isEmpty());
        FUZZ_EXPECT(piece.page >= lastPage && piece.page <= sink.pages);
        FUZZ_EXPECT(piece.x >= 0 && piece.y >= 0);
        // A piece fits before the right edge, or is the one character a too narrow line takes.
        FUZZ_EXPECT(qint64(piece.x) + metrics.width(piece.text) <= page.width() ||
                    (piece.x == 0 && isOneCharacter(piece.text)));
        // A surrogate pair is never parted.
        const qsizetype end = placed.size() + piece.text.size();
        if (piece.text.back().isHighSurrogate() && end <= source.size()) {
            const qsizetype next = source[end - 1] + 1;
            FUZZ_EXPECT(next >= text.size() || !text[next].isLowSurrogate());
        }
        placed += piece.text;
        lastPage = piece.page;
    }
    FUZZ_EXPECT(placed == expected);
    FUZZ_EXPECT(layout.page() == sink.pages);
    // Pages come only from what the text asks for: no runaway of empty pages.
    FUZZ_EXPECT(sink.pages <= text.size() + 2);
    return 0;
}
