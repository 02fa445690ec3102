#pragma once

#include <QSize>
#include <QString>
#include <QStringView>

// What the line layout needs to know of the font on the page, in the page's device units.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The character height: ascent plus descent.
    virtual int height() const = 0;
    virtual int averageCharWidth() const = 0;
    virtual int width(QStringView text) const = 0;
};

// One piece of text placed on a page: page number from 1, left and top of the piece.
struct LineDraw {
    int page = 1;
    int x = 0;
    int y = 0;
    QString text;
    bool operator==(const LineDraw&) const = default;
};

// Where the line layout sends what it places.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void draw(const LineDraw& piece) = 0;
    // Ends the current page and begins the next.
    virtual void newPage() = 0;
};

// Lays text out line by line on pages of a given size, as the line printer prints it, starting at
// the top-left corner of page 1:
// - A piece of text is placed at the current position; what does not fit before the right edge
//   continues at the left edge of the next printed line. A line always takes at least one
//   character, so a character wider than the page is placed (and cut off) rather than looping.
// - A line break returns to the left edge and moves down by the line height: the character
//   height plus 2 after a line that placed text, the character height alone after an empty one.
//   The page is full when the new top lies below the page height minus twice that line height
//   (for an empty line: below the page height); the next page then begins.
// - A tab moves to the first multiple of eight average character widths beyond the position plus
//   one, or to a new line when that lies past the right edge. A form feed begins a new page.
//   Carriage returns place nothing.
// A new page begins only when something follows on it, so a document that ends exactly as a page
// fills leaves no empty page behind.
class LineLayout {
public:
    LineLayout(const TextMetrics& metrics, QSize page, LineSink& sink);

    // Places text, which may hold tabs, line breaks, form feeds and carriage returns.
    void write(QStringView text);
    // Ends the printed line.
    void newLine();

    int page() const { return m_page; }
    int x() const { return m_x; }
    int y() const { return m_y; }

private:
    void place(QStringView text);
    void tab();
    void formFeed();
    void beginPendingPage();
    qsizetype fittingLength(QStringView text, int room) const;

    const TextMetrics& m_metrics;
    QSize m_pageSize;
    LineSink& m_sink;
    int m_page = 1;
    int m_x = 0;
    int m_y = 0;
    // The height of the printed line so far: 0 until it places text.
    int m_lineHeight = 0;
    bool m_pageBreakPending = false;
};
