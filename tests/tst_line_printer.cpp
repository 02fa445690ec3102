// The line printer: its layout recorded piece by piece on a page of fixed metrics (line heights,
// page breaks, long lines, tabs, form feeds, characters wider than the page), and what it draws on
// a real paged device (pages, font size, the code page's rendering).
#include "platform/line_layout.h"
#include "platform/line_printer.h"
#include "support/skip_or_fail.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Characters 5 units wide, "i" 1, "W" 9 and "@" 500; lines 10 high, average width 6 (tabs every
// 48 units).
class FixedMetrics : public TextMetrics {
public:
    // With the 2 units the layout adds below a line of text, this gives steps of 12 for text lines
    // and 10 for empty ones, the numbers behind the expected positions below.
    int height() const override { return 10; }
    int averageCharWidth() const override { return 6; }
    // Adds up the characters one by one. A low surrogate counts 0, so a surrogate pair measures 5
    // like one ordinary character.
    int width(QStringView text) const override {
        int sum = 0;
        for (QChar c : text)
            sum += c == u'i' ? 1 : c == u'W' ? 9 : c == u'@' ? 500 : c.isLowSurrogate() ? 0 : 5;
        return sum;
    }
};

// Keeps the pieces in the order drawn and counts the page changes separately, so that a test can
// check the page number inside a piece against the calls really made.
class RecordingSink : public LineSink {
public:
    void draw(const LineDraw& piece) override { pieces.append(piece); }
    void newPage() override { ++newPages; }
    QList<LineDraw> pieces;
    int newPages = 0;
};

// Lays lines out as Print does (each followed by a line break) on a page of the given size.
RecordingSink layOut(const QStringList& lines, QSize page = {100, 60}) {
    FixedMetrics metrics;
    RecordingSink sink;
    // The default page, 100 wide and 60 high, holds 20 characters of 5 units in a line and four
    // lines of text.
    LineLayout layout(metrics, page, sink);
    for (const QString& line : lines) {
        layout.write(line);
        layout.newLine();
    }
    return sink;
}

// Writes each piece as page:x,y:text, so "1:10,0:cd" is "cd" on page 1 at x 10, y 0. The text is
// filled in last, so a percent sign and digit inside it are not taken for a placeholder.
QString describe(const QList<LineDraw>& pieces) {
    QStringList parts;
    for (const LineDraw& p : pieces)
        parts.append(QStringLiteral("%1:%2,%3:%4").arg(p.page).arg(p.x).arg(p.y).arg(p.text));
    return parts.join(QStringLiteral(" | "));
}

// Counts page objects by the character that follows "/Page". Without it the page tree's "/Type
// /Pages" would be counted as well.
int pdfPageCount(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page>"));
}
} // namespace

// Qt Test runs the slots in the order declared. A slot ending in _data fills a table, and the slot
// of the same name without that ending then runs once for each row.
class TestLinePrinter : public QObject {
    Q_OBJECT

private slots:
    void lineHeightDependsOnWhetherTheLineHeldText();
    void pageBreaksAfterTheLastLineThatFits_data();
    void pageBreaksAfterTheLastLineThatFits();
    void longLineContinuesOnTheNextLines();
    void tabMovesToTheNextStopBeyondPositionPlusOne_data();
    void tabMovesToTheNextStopBeyondPositionPlusOne();
    void formFeedAndCarriageReturn();
    void characterWiderThanThePageStillAdvances_data();
    void characterWiderThanThePageStillAdvances();
    void filledLastPageLeavesNoEmptyPage();

    void printsOnPagesOfAPagedDevice_data();
    void printsOnPagesOfAPagedDevice();
    void scalesThePointSizeToTheDevice();
#ifndef Q_OS_WIN
    // Read back with poppler's pdftotext, a Linux program: checked on Linux.
    void printsTheTextAsTheCodePageRendersIt();
#endif
#ifndef Q_OS_WIN
    // Read back with poppler's pdftotext, a Linux program: checked on Linux.
    void controlCharactersDrawNothing();
#endif
};

void TestLinePrinter::lineHeightDependsOnWhetherTheLineHeldText() {
    // The second piece stands at 12 + 10 + 10 = 32.
    const RecordingSink sink = layOut({QStringLiteral("ab"), QString(), QString(), QStringLiteral("c")});
    // 10 + 2 after a line with text, 10 after each empty one.
    QCOMPARE(describe(sink.pieces), QStringLiteral("1:0,0:ab | 1:0,32:c"));
}

void TestLinePrinter::pageBreaksAfterTheLastLineThatFits_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<QString>("layout");
    const QStringList five = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5")};
    // Text lines: full when the next top exceeds the height minus twice 12.
    QTest::newRow("top 36 is not beyond 60 - 24")
        << five << 60 << "1:0,0:1 | 1:0,12:2 | 1:0,24:3 | 1:0,36:4 | 2:0,0:5";
    // One unit less in height moves the break up a line: after the third line the next top is 36,
    // and 36 is more than 35. On the page 60 high the same top equals the limit and the fourth
    // line stays.
    QTest::newRow("top 36 is beyond 59 - 24")
        << five << 59 << "1:0,0:1 | 1:0,12:2 | 1:0,24:3 | 2:0,0:4 | 2:0,12:5";
    // Empty lines: full only when the next top exceeds the height itself.
    QStringList empties(6);
    empties.append(QStringLiteral("x"));
    // Six times 10 is 60, which does not exceed 60, so the text is still placed on page 1, with
    // its top at the very bottom.
    QTest::newRow("six empty lines reach 60") << empties << 60 << "1:0,60:x";
    empties.prepend(QString());
    QTest::newRow("seven go beyond 60") << empties << 60 << "2:0,0:x";
    // After the empty line the next top is 34. The rule for text would break there, as 34 is
    // beyond 50 - 24 = 26, but an empty line is measured against the full 50.
    QTest::newRow("empty line after text")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")} << 50
        << "1:0,0:a | 1:0,12:b | 1:0,34:c";
}

void TestLinePrinter::pageBreaksAfterTheLastLineThatFits() {
    QFETCH(QStringList, lines);
    QFETCH(int, pageHeight);
    QFETCH(QString, layout);
    const RecordingSink sink = layOut(lines, {100, pageHeight});
    QCOMPARE(describe(sink.pieces), layout);
    // A page begins only when something follows, so the calls are one fewer than the last page's
    // number. In the row 50 high, "c" leaves the next top at 46, beyond 26, and still no page is
    // begun.
    QCOMPARE(sink.newPages, sink.pieces.last().page - 1);
}

void TestLinePrinter::longLineContinuesOnTheNextLines() {
    FixedMetrics metrics;
    RecordingSink sink;
    // The page is 1000 high so that no page break mixes with the line breaks under test.
    LineLayout layout(metrics, {100, 1000}, sink);
    layout.write(QStringLiteral("ab"));
    layout.write(QString(45, u'x')); // 18 fit after "ab", then 20 a line
    // "ab" takes 10 of the 100 units and the other 90 hold 18 characters; a full line follows, and
    // 45 - 18 - 20 leaves 7.
    QCOMPARE(describe(sink.pieces), QStringLiteral("1:0,0:ab | 1:10,0:%1 | 1:0,12:%2 | 1:0,24:%3")
                                        .arg(QString(18, u'x'), QString(20, u'x'), QString(7, u'x')));
    // The position stays after the last piece, 7 × 5 = 35, so a further write goes on in the same
    // line.
    QCOMPARE(layout.x(), 35);
    // A piece that ends exactly at the right edge still fits.
    layout.write(QString(13, u'y'));
    // 35 + 13 × 5 is exactly 100, and the piece is neither cut nor moved to the next line.
    QCOMPARE(sink.pieces.last().x, 35);
    QCOMPARE(sink.pieces.last().text.size(), 13);
}

void TestLinePrinter::tabMovesToTheNextStopBeyondPositionPlusOne_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The marker "i" is 1 unit wide, so it fits even at 96.
    QTest::newRow("from the left edge") << "\ti" << 48 << 0;
    // Nine "a" and one "i" make 46; 46 + 1 is still short of the stop at 48.
    QTest::newRow("from 46") << "aaaaaaaaai\ti" << 48 << 0;
    // Another "i" makes 47, and 47 + 1 is already 48, so that stop is passed over for the next, at
    // 96.
    QTest::newRow("from 47, plus one is the stop") << "aaaaaaaaaii\ti" << 96 << 0;
    QTest::newRow("two tabs") << "\t\ti" << 96 << 0;
    // Twenty "a" fill the 100 units. The next stop would be 144, off the page, so the marker lands
    // at the left edge of the next line.
    QTest::newRow("past the right edge") << "aaaaaaaaaaaaaaaaaaaa\ti" << 0 << 12;
}

void TestLinePrinter::tabMovesToTheNextStopBeyondPositionPlusOne() {
    QFETCH(QString, text);
    QFETCH(int, x);
    QFETCH(int, y);
    const RecordingSink sink = layOut({text});
    QCOMPARE(sink.pieces.last().text, QStringLiteral("i"));
    QCOMPARE(sink.pieces.last().x, x);
    QCOMPARE(sink.pieces.last().y, y);
}

void TestLinePrinter::formFeedAndCarriageReturn() {
    const RecordingSink sink =
        layOut({QStringLiteral("ab\rcd"), QStringLiteral("e\ff"), QStringLiteral("\f\fg")});
    // The carriage return only splits the text into two pieces: "cd" goes on at 10 and does not
    // return to 0. A form feed goes to the top of a new page at once.
    QCOMPARE(describe(sink.pieces), QStringLiteral("1:0,0:ab | 1:10,0:cd | 1:0,12:e | 2:0,0:f | 4:0,0:g"));
    // One page from "e\ff" and two from "\f\fg": page 3 stays empty but is still begun.
    QCOMPARE(sink.newPages, 3);
}

void TestLinePrinter::characterWiderThanThePageStillAdvances_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<QString>("layout");
    QTest::newRow("wider than the page") << "@@" << 100 << "1:0,0:@ | 1:0,12:@";
    // "@" does not fit after "a" and goes to a line of its own, where it is drawn although it is
    // too wide. After it nothing more fits, so "b" moves on as well.
    QTest::newRow("cut after what fits") << "a@b" << 100 << "1:0,0:a | 1:0,12:@ | 1:0,24:b";
    // The tab has moved to 48, away from the left edge, so the line ends before "@" is drawn.
    QTest::newRow("after a tab, moves on first") << "a\t@" << 100 << "1:0,0:a | 1:0,12:@";
    QTest::newRow("page narrower than any character") << "abc" << 3 << "1:0,0:a | 1:0,12:b | 1:0,24:c";
    // At the left edge one character is drawn whether it fits or not; otherwise a page of no width
    // would never use up its text.
    QTest::newRow("page of no width") << "ab" << 0 << "1:0,0:a | 1:0,12:b";
    // Each pair must move as one unit. Cut in the middle, it would leave two halves that are no
    // characters.
    QTest::newRow("surrogate pair kept whole") << QStringLiteral("\U0001F600\U0001F600") << 3
                                               << QStringLiteral("1:0,0:\U0001F600 | 1:0,12:\U0001F600");
}

void TestLinePrinter::characterWiderThanThePageStillAdvances() {
    QFETCH(QString, text);
    QFETCH(int, pageWidth);
    QFETCH(QString, layout);
    QCOMPARE(describe(layOut({text}, {pageWidth, 1000}).pieces), layout);
}

void TestLinePrinter::filledLastPageLeavesNoEmptyPage() {
    // Four lines fill a page 60 high; the fifth would begin page 2.
    const QStringList four(4, QStringLiteral("a"));
    // The fourth line leaves the next top at 48, beyond 36, so the page is full, but nothing
    // follows to begin another.
    QCOMPARE(layOut(four).newPages, 0);
    // An empty fifth line is already enough to begin page 2.
    QCOMPARE(layOut(four + QStringList{QString()}).newPages, 1);
}

void TestLinePrinter::printsOnPagesOfAPagedDevice_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    QTest::newRow("nothing: one empty page") << 0 << 1;
    QTest::newRow("a few lines") << 3 << 1;
    // The count does not hang on the exact line height: from 67 to 99 lines a page, 200 lines take
    // three pages.
    QTest::newRow("more than a page") << 200 << 3;
}

void TestLinePrinter::printsOnPagesOfAPagedDevice() {
    QFETCH(int, lines);
    QFETCH(int, pages);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // Declared before the printer and so destroyed after it; the block ends before the buffer
        // is read, which makes sure the PDF is complete.
        QPdfWriter writer(&pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(8);
        // 277 mm take some 80 lines of 8 points.
        LinePrinter printer(writer, font, Qt::black, AnsiCodec(1252));
        for (int i = 0; i < lines; ++i) {
            printer.write(QStringLiteral("line %1").arg(i));
            printer.newLine();
        }
        // close() returns a message only on failure, and that message is then shown as the reason.
        const ErrorMessage closed = printer.close();
        QVERIFY2(!closed, qPrintable(closed.value_or(QString())));
    }
    QCOMPARE(pdfPageCount(pdf.data()), pages);
}

void TestLinePrinter::scalesThePointSizeToTheDevice() {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(1200);
    QFont pixels(QStringLiteral("DejaVu Sans"));
    // 11 pixels are 8.25 points. The size is rounded to whole points before it is scaled; 8.25
    // unrounded would give 137 or 138 pixels below.
    pixels.setPixelSize(11); // 8 points at 96 pixels per inch
    LinePrinter printer(writer, pixels, Qt::black);
    QCOMPARE(printer.font().pixelSize(), 133); // 8 × 1200 / 72
    const ErrorMessage closed = printer.close();
    QVERIFY2(!closed, qPrintable(closed.value_or(QString())));
}

#ifndef Q_OS_WIN
void TestLinePrinter::printsTheTextAsTheCodePageRendersIt() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without the tool there is no way to read the text back, so the rest of the test has no
    // meaning.
    if (pdftotext.isEmpty())
        skipOrFailInCi("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.pdf"));
    {
        QPdfWriter writer(file);
        writer.setResolution(600);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(8);
        LinePrinter printer(writer, font, Qt::black, AnsiCodec(1252));
        printer.write(QStringLiteral("Zo\u00eb \u0151 \u4e2d \u2116"));
        printer.newLine();
        const ErrorMessage closed = printer.close();
        QVERIFY2(!closed, qPrintable(closed.value_or(QString())));
    }
    QProcess process;
    process.start(pdftotext, {file, QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    // Trimming removes the line end and the form feed that pdftotext puts after a page.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), QStringLiteral("Zo\u00eb o ? No"));
}
#endif

#ifndef Q_OS_WIN
void TestLinePrinter::controlCharactersDrawNothing() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        skipOrFailInCi("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.pdf"));
    {
        QPdfWriter writer(file);
        writer.setResolution(600);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(8);
        LinePrinter printer(writer, font, Qt::black, AnsiCodec(1252));
        // Four control characters stand between "a" and "b"; the plain "ab" on the next line is
        // the measure for them.
        printer.write(QStringLiteral("a\u0001\u0007\u001b\u007fb"));
        printer.newLine();
        printer.write(QStringLiteral("ab"));
        printer.newLine();
        const ErrorMessage closed = printer.close();
        QVERIFY2(!closed, qPrintable(closed.value_or(QString())));
    }
    // Each word with its box: the font's empty boxes would widen the first.
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Takes the left edge, the right edge and the text of each word. The raw string needs its own
    // delimiter because the pattern itself contains a bracket followed by a quote.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    QStringList texts;
    QList<double> widths;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        texts.append(m.captured(3));
        widths.append(m.captured(2).toDouble() - m.captured(1).toDouble());
    }
    // This must come before the widths are compared: it returns on a mismatch, so both entries
    // exist when they are read below.
    QCOMPARE(texts, QStringList({QStringLiteral("ab"), QStringLiteral("ab")}));
    QVERIFY2(qAbs(widths[0] - widths[1]) < 0.5,
             qPrintable(QStringLiteral("%1 %2").arg(widths[0]).arg(widths[1])));
}
#endif

// The application object needs the GUI here, since fonts and the PDF writer depend on it.
QTEST_MAIN(TestLinePrinter)
#include "tst_line_printer.moc"
