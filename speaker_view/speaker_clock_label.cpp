/*
 * Lays the clock text out in cells and paints it from cached character images. showText() compares
 * the old and new text to find what to repaint, and paintEvent() copies the images, which drawn()
 * makes when missing. Measuring and painting share cellWidth(), margin() and rows(), so a label
 * sized to inkSize() fits its cells exactly. A font or palette change drops the images, as both
 * are drawn into them.
 */
#include "speaker_view/speaker_clock_label.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace {
const QString digits = QStringLiteral("0123456789");

// With digits up to 12 wide and a colon of 5, "1:23" takes 12 + 5 + 12 + 12 = 41, whatever its
// digits.
int cellWidth(const QFontMetrics& metrics, QChar c) {
    if (!c.isDigit())
        return metrics.horizontalAdvance(c);
    int widest = 0;
    for (QChar digit : digits)
        widest = qMax(widest, metrics.horizontalAdvance(digit));
    return widest;
}

// The rows every clock character's ink takes, whatever the text: the label keeps one height.
QRect inkRows(const QFontMetrics& metrics) {
    return metrics.tightBoundingRect(digits + QStringLiteral(":"));
}
} // namespace

SpeakerClockLabel::SpeakerClockLabel(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int SpeakerClockLabel::cellsWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (QChar c : text)
        width += cellWidth(metrics, c);
    return width;
}

int SpeakerClockLabel::margin() const {
    // A font of 200 pixels gives 5. One sized in points reports -1 and gets the minimum, 2.
    return qMax(2, font().pixelSize() / 40);
}

QRect SpeakerClockLabel::rows() {
    // Null means not measured since the last font change.
    if (m_rows.isNull())
        m_rows = inkRows(fontMetrics());
    return m_rows;
}

QSize SpeakerClockLabel::inkSize() {
    return QSize(cellsWidth(font(), text()), rows().height()) + QSize(2 * margin(), 2 * margin());
}

QVector<QRect> SpeakerClockLabel::cells(const QString& text) const {
    QVector<QRect> cells;
    int x = margin();
    for (QChar c : text) {
        const int width = cellWidth(fontMetrics(), c);
        cells.append(QRect(x, 0, width, height()));
        x += width;
    }
    return cells;
}

void SpeakerClockLabel::showText(const QString& text) {
    const QString before = this->text();
    bool sameCells = before.size() == text.size();
    const QVector<QRect> places = cells(text);
    QRect changed;
    for (qsizetype i = 0; sameCells && i < text.size(); ++i) {
        if (before[i] == text[i])
            continue;
        // Only a digit replacing a digit surely keeps the width, and with it the place of every
        // cell after it.
        sameCells = before[i].isDigit() && text[i].isDigit();
        // One rectangle around all changes: from "10:59" to "11:00" it runs from the second cell
        // to the last, the unchanged colon included.
        changed |= places[i];
    }
    if (!sameCells) {
        setText(text);
        return;
    }
    // QLabel::setText repaints the whole label; only the changed cells need it.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    // Set as an attribute because setUpdatesEnabled(true) would itself update the whole label.
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(changed);
}

void SpeakerClockLabel::paintEvent(QPaintEvent* event) {
    // Every pixel asked for is painted here (the label is opaque): each cell's image copied whole,
    // the background where no cell is.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QString shown = text();
    const QVector<QRect> places = cells(shown);
    QRegion rest = event->region();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (!event->rect().intersects(places[i]))
            continue;
        painter.drawImage(places[i].topLeft(), drawn(shown[i], places[i].size()));
        rest -= places[i];
    }
    for (const QRect& r : rest)
        painter.fillRect(r, palette().color(QPalette::Window));
}

const QImage& SpeakerClockLabel::drawn(QChar c, QSize cell) {
    auto found = m_drawn.find(c);
    // Cells are as high as the label, so an image kept from another height no longer fits and is
    // drawn anew.
    if (found != m_drawn.end() && found->deviceIndependentSize().toSize() == cell)
        return *found;
    const qreal ratio = devicePixelRatioF();
    // In device pixels, for sharp text: at a ratio of 1.5, a 40 by 100 cell gets a 60 by 150
    // image.
    QImage image(cell * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font(), &image);
    // Centred in the cell, on the baseline all characters share.
    const int x = (cell.width() - metrics.horizontalAdvance(c)) / 2;
    // The rows' top is measured from the baseline and negative above it: with a top of -80 and a
    // margin of 2, the baseline lies at 82 and the ink starts at 2.
    painter.drawText(QPoint(x, margin() - rows().top()), QString(c));
    painter.end();
    // The reference points into the hash: use it before the next insertion or clearing.
    return *m_drawn.insert(c, image);
}

void SpeakerClockLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        m_drawn.clear();
    if (event->type() == QEvent::FontChange)
        m_rows = QRect();
    QLabel::changeEvent(event);
}
