#include "platform/line_layout.h"

#include <QtGlobal>

LineLayout::LineLayout(const TextMetrics& metrics, QSize page, LineSink& sink)
    : m_metrics(metrics)
    , m_pageSize(page)
    , m_sink(sink) {}

void LineLayout::write(QStringView text) {
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text[i] : QChar();
        const bool control = c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
        if (i < text.size() && !control)
            continue;
        place(text.mid(start, i - start));
        start = i + 1;
        if (c == u'\t')
            tab();
        else if (c == u'\n')
            newLine();
        else if (c == u'\f')
            formFeed();
    }
}

void LineLayout::newLine() {
    beginPendingPage();
    const int used = m_lineHeight;
    m_x = 0;
    m_y += used > 0 ? used : m_metrics.height();
    m_lineHeight = 0;
    if (m_y > m_pageSize.height() - 2 * used)
        m_pageBreakPending = true;
}

void LineLayout::place(QStringView text) {
    while (!text.isEmpty()) {
        beginPendingPage();
        qsizetype length = fittingLength(text, m_pageSize.width() - m_x);
        if (length == 0) {
            if (m_x > 0) {
                newLine(); // nothing fits after what the line holds: try again at the left edge
                continue;
            }
            // Not even one character fits the empty line: place it anyway, or printing would
            // start line after line forever.
            length = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
        }
        const QStringView piece = text.left(length);
        m_sink.draw({m_page, m_x, m_y, piece.toString()});
        m_lineHeight = m_metrics.height() + 2;
        text = text.mid(length);
        if (text.isEmpty())
            m_x += m_metrics.width(piece);
        else
            newLine();
    }
}

void LineLayout::tab() {
    beginPendingPage();
    const int tabWidth = qMax(1, 8 * m_metrics.averageCharWidth());
    m_x = ((m_x + 1) / tabWidth + 1) * tabWidth;
    if (m_x > m_pageSize.width())
        newLine();
}

void LineLayout::formFeed() {
    beginPendingPage();
    m_lineHeight = 0;
    m_pageBreakPending = true;
}

void LineLayout::beginPendingPage() {
    if (!m_pageBreakPending)
        return;
    m_pageBreakPending = false;
    m_sink.newPage();
    ++m_page;
    m_x = 0;
    m_y = 0;
}

qsizetype LineLayout::fittingLength(QStringView text, int room) const {
    // The longest prefix that fits. Widths grow with the prefix: double a probe until it no longer
    // fits, then bisect. Only about twice a printed line's text is ever measured at once, so a
    // line far wider than the page costs in proportion to its length, not to its square.
    qsizetype fits = 0;
    qsizetype tooLong = 0;
    for (qsizetype probe = 1;; probe *= 2) {
        probe = qMin(probe, text.size());
        if (m_metrics.width(text.left(probe)) > room) {
            tooLong = probe;
            break;
        }
        fits = probe;
        if (probe == text.size())
            return fits;
    }
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (m_metrics.width(text.left(middle)) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    if (fits > 0 && text[fits - 1].isHighSurrogate())
        --fits; // never part a surrogate pair
    return fits;
}
