#pragma once

#include <QHash>
#include <QImage>
#include <QLabel>

// The speaker view's clock text: a label that is no larger than the glyphs (and a margin for their
// antialiased edges), with each digit in a cell as wide as the widest digit, so that the text
// stands still as it counts and a new time repaints only the cells whose characters changed, on a
// large screen mostly one digit a second. Each character is drawn once, on the background colour
// (the palette's Window), and kept as an image that a repaint copies.
class SpeakerClockLabel : public QLabel {
    Q_OBJECT
public:
    explicit SpeakerClockLabel(QWidget* parent = nullptr);

    // The width of text laid out in cells in font, without the margins.
    static int cellsWidth(const QFont& font, const QString& text);

    // The label's size for its text in its font.
    QSize inkSize();
    // Shows text, repainting only the cells that changed where the rest stands as it stood.
    void showText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The cells of the text within the label, one a character.
    QVector<QRect> cells(const QString& text) const;
    int margin() const;
    // A character drawn once into an image of its cell: Qt fills the outline of a glyph this large
    // anew at every paint, and blends it onto what lies beneath.
    const QImage& drawn(QChar c, QSize cell);

    // The rows the characters' ink takes in the font (see inkRows), measured once a font.
    QRect rows();

    QHash<QChar, QImage> m_drawn;
    QRect m_rows;
};
