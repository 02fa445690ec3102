#include "platform/line_printer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPagedPaintDevice>

class LinePrinter::PainterMetrics : public TextMetrics {
public:
    explicit PainterMetrics(const QFontMetrics& metrics)
        : m_metrics(metrics) {}
    int height() const override { return m_metrics.ascent() + m_metrics.descent(); }
    int averageCharWidth() const override { return m_metrics.averageCharWidth(); }
    int width(QStringView text) const override { return m_metrics.horizontalAdvance(text.toString()); }
    int ascent() const { return m_metrics.ascent(); }

private:
    QFontMetrics m_metrics;
};

class LinePrinter::PainterSink : public LineSink {
public:
    PainterSink(QPainter& painter, QPagedPaintDevice& device, int ascent)
        : m_painter(painter)
        , m_device(device)
        , m_ascent(ascent) {}
    void draw(const LineDraw& piece) override { m_painter.drawText(piece.x, piece.y + m_ascent, piece.text); }
    void newPage() override { m_device.newPage(); }

private:
    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    int m_ascent;
};

LinePrinter::LinePrinter(QPagedPaintDevice& device, const QFont& font, const QColor& color,
                         const AnsiCodec& codec)
    : m_codec(codec) {
    if (!m_painter.begin(&device)) {
        m_openError = QCoreApplication::translate("ErrorBox", "The printer cannot begin the print job");
        return;
    }
    // The device's pixels are far smaller than the screen's: the point size carries over, not the
    // pixel size. A font sized in pixels counts at the 96 pixels per inch the windows are laid out
    // at, in whole points (11 pixels make 8 points).
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : qRound(font.pixelSize() * 72 / 96.0);
    QFont printerFont(font);
    printerFont.setPixelSize(qMax(1, qRound(points * device.logicalDpiY() / 72.0)));
    m_painter.setFont(printerFont);
    m_painter.setPen(color);
    m_metrics = std::make_unique<PainterMetrics>(m_painter.fontMetrics());
    m_sink = std::make_unique<PainterSink>(m_painter, device, m_metrics->ascent());
    // The painter's origin is the top-left corner of the printable area, and the device's size
    // is that area's.
    m_layout = std::make_unique<LineLayout>(*m_metrics, QSize(device.width(), device.height()), *m_sink);
}

LinePrinter::~LinePrinter() {
    if (m_painter.isActive())
        m_painter.end();
}

void LinePrinter::write(const QString& text) {
    if (!m_layout)
        return;
    QString drawn = m_codec.decode(m_codec.encode(text));
    // Other control characters have no glyph, and the font would draw its empty box for each.
    drawn.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\f' && c != u'\r';
    });
    m_layout->write(drawn);
}

void LinePrinter::newLine() {
    if (m_layout)
        m_layout->newLine();
}

ErrorMessage LinePrinter::close() {
    if (m_painter.isActive() && !m_painter.end())
        return QCoreApplication::translate("ErrorBox", "The printer did not accept the print job");
    return std::nullopt;
}
