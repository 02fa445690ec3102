// The about window, its help text, and the two web links.

#include "About/bevel_panel.h"
#include "About/help_text.h"
#include "About/link_label.h"
#include "About/web_links.h"
#include "app/translations.h"
#include "platform/fonts.h"
#include "support/program_fixture.h"
#include "support/skip_or_fail.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTranslator>
#include <QtTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Clicks "?" and, if the about window opens, runs look while it is up, then closes it with Close.
// Returns whether it opened; a click that opens nothing returns at once.
bool withAboutOpen(TForm1& form, const std::function<void()>& look) {
    // Written by the lambda below through a reference; it stays false when the click opens
    // nothing.
    bool opened = false;
    // Queued before the click, because a click that opens the window does not return until the
    // window is closed. The window's own event loop then delivers this shot while the window is
    // up.
    QTimer::singleShot(0, [&] {
        if (!AboutBox->isVisible())
            return;
        opened = true;
        look();
        // The click that opened the window is still waiting on its event loop, so the window has
        // to be closed from in here or the test would hang.
        AboutBox->OKButton->click();
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // The lambda holds references to this function's locals. A shot still pending after the return
    // would run with those references dangling, so it is used up here, where it finds the window
    // hidden and does nothing.
    QCoreApplication::processEvents(); // delivers the single shot when nothing opened
    return opened;
}

// Shows the main window and waits until it is on screen, so that the clicks and positions that
// follow act on a window that is really laid out.
void showProgram(ProgramFixture& f) {
    f.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
}
} // namespace

// Stands in for the browser: remembers every address the program asks to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Public, so that tests compare it directly. The recorder outlives the single tests, so init()
    // empties the list before each one.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by the name "open" given in init() and calls it with the
    // URL. It has to stay a slot with that name and one QUrl parameter, or the addresses would no
    // longer arrive here.
    void open(const QUrl& url) { opened.append(url); }
};

// Qt Test runs the private slots as test functions. A slot ending in _data fills the table for the
// function of the same name, which then runs once per row, with init() before and cleanup() after
// each row. So no row sees windows, scroll positions or opened addresses left by another.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void helpTextLine_data();
    void helpTextLine();
    void helpTextHasSixtyEightLinesAndTheChosenTexts();

    void captionsAndFonts_data();
    void captionsAndFonts();
    void placesAndSizes_data();
    void placesAndSizes();
    void labelsShowTheirWholeText();
    void englishHeadingsAreDrawnAsDesigned_data();
    void englishHeadingsAreDrawnAsDesigned();
    void windowSettings();
    void linkLabelLooksTheSameUnderTheMouse();

    void closingPaths_data();
    void closingPaths();
    void escapeLeavesTheWindowOpen();

    void questionMarkOpensOnlyWhileTheClockIsHalted_data();
    void questionMarkOpensOnlyWhileTheClockIsHalted();
    void countDownEndsAndStartsWhileTheWindowIsOpen();
#ifndef Q_OS_WIN
    // Under Wine's font metrics the middle of the scrolled help may be an empty line.
    void secondShowingKeepsTheTextAndScrollPosition();
#endif
    void focusStartsInTheMemoAndTabsToClose();

    void links_data();
    void links();

    void memoTakesNoEdits_data();
    void memoTakesNoEdits();
    void memoTextCanBeCopied();

private:
    // Held by pointer so that the windows can be destroyed and built anew, by init() for each row
    // and by englishHeadingsAreDrawnAsDesigned() in the middle of a test.
    std::unique_ptr<ProgramFixture> m_fixture;
    // Lives as long as the test object, and so longer than the handler registrations that refer to
    // it: cleanup() removes those after each row.
    UrlRecorder m_browser;
};

// Builds new windows for each row and routes web addresses to the recorder.
void TestAbout::init() {
    m_fixture = std::make_unique<ProgramFixture>();
    m_browser.opened.clear();
    // Both schemes are caught, so an http address would also be recorded, and fail a comparison,
    // instead of starting a real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
}

void TestAbout::cleanup() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // Emptied here because the assignment in init() builds the new fixture before it drops an old
    // one. Without this, two sets of windows would overlap and share the global pointers such as
    // AboutBox and Form1.
    m_fixture.reset();
}

// One row for each line of the help text, numbered from 1. The comparison is exact, so the blanks
// at the ends of lines count and must not be trimmed by an editor or a tidy-up.
void TestAbout::helpTextLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    const auto row = [](int line, const QString& text) { QTest::addRow("line %d", line) << line << text; };
    row(1, QStringLiteral("Lecternlamp 2.3"));
    // Taken from the program's own function, so this row checks where the notice stands. Its form
    // is checked in helpTextHasSixtyEightLinesAndTheChosenTexts(), and the same goes for rows 66
    // and 68.
    row(2, copyrightNotice());
    row(3, QString());
    // A single blank, not an empty line like the row before it. The two look alike on screen but
    // compare as different.
    row(4, QStringLiteral(" "));
    row(5, QStringLiteral("Podiumcrafts International.  "));
    row(6, QString());
    row(7, QStringLiteral("Podiumcrafts International does not endorse, license, approve or have any "));
    row(8, QStringLiteral("other association with this software.  While this software may carry the "));
    row(9, QStringLiteral("Podiumcrafts logo, it is for graphical use only and implies no association.  "));
    row(10, QStringLiteral(" "));
    row(11, QString());
    row(12, QString());
    row(13, QStringLiteral("Lecternlamp is for practicing or for use in Podiumcraft meetings.  The "));
    row(14, QStringLiteral("software if small and fully self contained.  It offers preset times for the "));
    row(15, QStringLiteral("standard steps of the Podiumcrafts program, allows manual entry, "));
    row(16, QStringLiteral("supports sounds and applause."));
    row(17, QString());
    row(18, QStringLiteral("Usage is very simple - simply select a time step and press [Start].  "));
    row(19, QStringLiteral("Pressing [Start] resets the timer."));
    row(20, QString());
    row(21, QStringLiteral("Each time step shows the minimum and maximum times for that range. "));
    row(22, QStringLiteral("For example Table Topics has an entry labeled 01-02 Minutes."));
    row(23, QStringLiteral("This means the desired time to talk would be a minimum one minute and a "));
    row(24, QStringLiteral("maximum of two minutes.  When the clock reaches 1 minute the Green "));
    row(25,
        QStringLiteral("light will light and if sound is enabled a 1 KHz tone will sound.  At half way "));
    row(26, QStringLiteral("between the minimum and maximum time (in this case 1 minute 30 "));
    row(27,
        QStringLiteral("seconds) the Yellow light will light and if sound is enabled a 2 KHz tone will "));
    row(28, QStringLiteral("sound. When the maximum time is reached (in this case 2 minutes) the "));
    row(29, QStringLiteral("red light will light and if sound is enabled an end tone will sound.  Also if "));
    row(30, QStringLiteral("sound is enabled, applause will sound when the counter reaches the "));
    row(31, QStringLiteral("maximum time plus the seconds entered in PMA (Post Maximum "));
    row(32, QStringLiteral("Applause).  By default this is set to 15 seconds. "));
    row(33, QString());
    row(34, QString());
    row(35, QStringLiteral("Record Times: If this is checked you will be prompted for a Speakers "));
    row(36, QStringLiteral("Name each time you press the stop button.  The Speakers Name and "));
    // The sentence breaks here into a line of its own and goes on in the next row; joining the two
    // would shift the number of each line after them.
    row(37, QStringLiteral("current "));
    row(38, QStringLiteral("time will be added to the Timer Report. Press the T-Report button to view "));
    row(39, QStringLiteral("the complete Timer Report and to Print or Save it.  Target times are shown "));
    row(40, QStringLiteral("after the actual time as  [min/max].  The Time Report window is 'active' so "));
    row(41, QStringLiteral("text can be added or edited before printing/saving."));
    row(42, QString());
    row(43, QString());
    row(44, QStringLiteral("Hints: "));
    row(45, QString());
    row(46, QStringLiteral("[F1] - Starts & Stops Timer"));
    row(47, QString());
    row(48, QStringLiteral("[F2] - Reset Timer to Zero if it is stopped"));
    row(49, QString());
    row(50, QStringLiteral("[F3] - Starts 10 second count down timer, if timer is stopped"));
    row(51, QString());
    row(52, QStringLiteral("[F4] - Moves Timer Steps"));
    row(53, QString());
    row(54, QStringLiteral("The Spacebar may be used to restart timer."));
    row(55, QString());
    row(56, QStringLiteral("If Sound is enabled, applause will sound when the clock reaches maximum "));
    row(57, QStringLiteral("time + PMA (PMA is in seconds)."));
    row(58, QString());
    row(59, QStringLiteral("When the timer is stopped you can RIGHT click on a light to light it and "));
    row(60, QStringLiteral("play the sound for that light."));
    row(61, QString());
    row(62, QString());
    row(63, QStringLiteral(" "));
    row(64, QStringLiteral("Email and Suggestions (and/or any positive comments) are welcomed. "));
    row(65, QString());
    row(66, makerWebAddress());
    row(67, QString());
    row(68, dedication());
}

// Looks up one line in the memo's document. A block is a whole line of the text however it wraps
// on screen, so the width of the memo does not change the numbering.
void TestAbout::helpTextLine() {
    QFETCH(int, line);
    QFETCH(QString, text);
    const QTextBlock block = AboutBox->Memo1->document()->findBlockByNumber(line - 1);
    // A block past the end is invalid and gives an empty text, which would match the rows for
    // empty lines; this check keeps such a row from passing when the text is too short.
    QVERIFY(block.isValid());
    QCOMPARE(block.text(), text);
}

void TestAbout::helpTextHasSixtyEightLinesAndTheChosenTexts() {
    QCOMPARE(AboutBox->Memo1->document()->blockCount(), 68);
    QCOMPARE(helpTextLines().size(), 68);
    // The texts the program chooses: a one-line notice with the sign, years and a name; the
    // dedication between double angle brackets; an address under a domain reserved for examples.
    const QRegularExpression notice(QStringLiteral("^[^\\n]*\u00a9 \\d{4}-\\d{4} \\w+ \\w+$"));
    // The pattern wants the sign, a blank, two four-digit years joined by a hyphen, and exactly
    // two words to the end. Without Unicode properties switched on, \w takes ASCII letters, digits
    // and the underscore, so an accented name would not match.
    QVERIFY2(notice.match(copyrightNotice()).hasMatch(), qPrintable(copyrightNotice()));
    QVERIFY(dedication().startsWith(QStringLiteral("<<")) && dedication().endsWith(QStringLiteral(">>")));
    for (const QString& address : {makerWebAddress(), organisationWebAddress()}) {
        const QUrl url(address);
        QVERIFY2(url.isValid() && url.scheme() == u"https", qPrintable(address));
        QVERIFY2(url.host().endsWith(QStringLiteral(".example.org")), qPrintable(address));
    }
    // If the two were the same, links() could not tell which of them a click had opened.
    QVERIFY(makerWebAddress() != organisationWebAddress());
}

// The heights are in pixels, not points, so they do not depend on the screen's resolution.
void TestAbout::captionsAndFonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    // The layout's "MS Sans Serif" and "Arial" are drawn with their look-alikes: the program's
    // own Tahoma clone and Arimo.
    const QString sansSerif = QStringLiteral("Tahoma");
    QTest::newRow("ProductName") << "ProductName"
                                 << "Lecternlamp" << sansSerif << 15 << true << false;
    QTest::newRow("Version") << "Version"
                             << "Version 2.3" << sansSerif << 15 << true << false;
    QTest::newRow("Copyright") << "Copyright" << copyrightNotice() << sansSerif << 15 << true << false;
    QTest::newRow("JvLabel1") << "JvLabel1"
                              << " Visit Me Online " << sansSerif << 12 << true << true;
    QTest::newRow("OKButton") << "OKButton"
                              << "Close" << sansSerif << 11 << false << false;
#ifdef Q_OS_WIN
    // The caption in the memo's row is not compared: captionsAndFonts() reads captions from
    // labels, push buttons and the window itself, and the memo is none of these.
    QTest::newRow("Memo1") << "Memo1" << QString() << "Arial" << 13 << false << false;
#else
    QTest::newRow("Memo1") << "Memo1" << QString() << "Arimo" << 13 << false << false;
#endif
    QTest::newRow("window") << "AboutBox"
                            << "About" << sansSerif << 11 << false << false;
}

void TestAbout::captionsAndFonts() {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pixelHeight);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    // findChild() searches below the window and does not find the window itself, so that row is
    // told apart by name.
    QWidget* widget = control == u"AboutBox" ? AboutBox : AboutBox->findChild<QWidget*>(control);
    QVERIFY(widget);
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), caption);
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), caption);
    else if (widget == AboutBox)
        QCOMPARE(AboutBox->windowTitle(), caption);
    const QFont font = widget->font();
    // This is the family the program asked for; the QFontInfo check below looks at the family
    // actually used. The second would catch a bundled font that was not loaded and was silently
    // replaced.
    QCOMPARE(font.family(), family);
#ifndef Q_OS_WIN
    // (Under Wine the offscreen platform answers Tahoma for every family.)
    QCOMPARE(QFontInfo(font).family(), family);
#endif
    // pixelSize() gives -1 for a font set in points, so this also demands that the size was set in
    // pixels.
    QCOMPARE(font.pixelSize(), pixelHeight);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
}

// Each rectangle is relative to the control's parent. The panel and the button end at the same
// right edge: 8 + 481 and 7 + 482 are both 489. The panel ends at 8 + 385 = 393, three pixels
// above the button.
void TestAbout::placesAndSizes_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Panel1") << "Panel1" << QRect(8, 8, 481, 385);
    QTest::newRow("ProgramIcon") << "ProgramIcon" << QRect(8, 2, 114, 113);
    QTest::newRow("Memo1") << "Memo1" << QRect(8, 117, 465, 257);
    QTest::newRow("OKButton") << "OKButton" << QRect(7, 396, 482, 21);
}

void TestAbout::placesAndSizes() {
    // The rectangles are for 96 dots per inch; at another resolution they would fail without
    // anything being wrong.
    if (AboutBox->logicalDpiX() != 96)
        skipOrFailInCi(
            "a screen of 96 dots per inch (QT_FONT_DPI is set?); the scaled layout has a test of its own");
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    auto* widget = AboutBox->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(AboutBox->size(), QSize(503, 423));
    // The panel is 481 by 385; two pixels of bevel on each side leave 477 by 381, starting at (2,
    // 2).
    QCOMPARE(AboutBox->Panel1->contentsRect(), QRect(2, 2, 477, 381)); // inside the two bevels
}

void TestAbout::labelsShowTheirWholeText() {
    // The labels size themselves to their text from their design corner, and the longest, the
    // notice, still ends inside the panel.
    const QList<std::pair<QLabel*, QPoint>> labels = {{AboutBox->ProductName, QPoint(128, 16)},
                                                      {AboutBox->Version, QPoint(128, 40)},
                                                      {AboutBox->Copyright, QPoint(128, 64)},
                                                      {AboutBox->JvLabel1, QPoint(128, 88)}};
    for (const auto& [label, corner] : labels) {
        const QFontMetrics metrics(label->font());
        QCOMPARE(label->pos(), corner);
        // A lower bound, not an equality: here a label may be larger than its text but must not
        // cut it off. The exact size is demanded for English in
        // englishHeadingsAreDrawnAsDesigned().
        QVERIFY2(label->width() >= metrics.horizontalAdvance(label->text()), qPrintable(label->objectName()));
        QVERIFY2(label->height() >= metrics.height(), qPrintable(label->objectName()));
        // Label positions are relative to the panel, so they can be held directly against its
        // contents rectangle.
        QVERIFY2(AboutBox->Panel1->contentsRect().contains(label->geometry()),
                 qPrintable(label->objectName()));
    }
    // The link label's blanks are part of it: the click area reaches past the visible words.
    const QFontMetrics linkMetrics(AboutBox->JvLabel1->font());
    QVERIFY(AboutBox->JvLabel1->width() > linkMetrics.horizontalAdvance(QStringLiteral("Visit Me Online")));
}

// The captions are the English ones, which is why the test installs the English translations
// itself before it builds the windows.
void TestAbout::englishHeadingsAreDrawnAsDesigned_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("ProductName") << "ProductName"
                                 << "Lecternlamp" << QPoint(128, 16);
    QTest::newRow("Version") << "Version"
                             << "Version 2.3" << QPoint(128, 40);
    QTest::newRow("Copyright") << "Copyright" << copyrightNotice() << QPoint(128, 64);
    QTest::newRow("JvLabel1") << "JvLabel1"
                              << " Visit Me Online " << QPoint(128, 88);
}

void TestAbout::englishHeadingsAreDrawnAsDesigned() {
    // The window in English is the design to the pixel: each heading an auto-sized label at its
    // designed corner, as wide as its text's advance (its blanks too) and as high as its font, the
    // text drawn from the label's left edge, centred down. A label made so is the reference.
    if (AboutBox->logicalDpiX() != 96)
        skipOrFailInCi("a screen of 96 dots per inch (QT_FONT_DPI is set?); the design is laid out for it");
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QPoint, corner);
    // The windows from init() were built without these translations. They go first, the
    // translators are installed next, and only then are new windows made, which pick up the
    // English texts as they are built.
    m_fixture.reset();
    QList<QTranslator*> english = installTranslations({QStringLiteral("en")});
    // The translators belong to this test once installed. QVERIFY and QCOMPARE leave the function
    // on failure, so a guard removes and deletes them on each way out; otherwise English would
    // stay installed for later tests.
    const auto removeEnglish = qScopeGuard([&english] {
        for (QTranslator* translator : std::as_const(english)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    });
    QVERIFY(!english.isEmpty());
    m_fixture = std::make_unique<ProgramFixture>();
    auto* label = AboutBox->findChild<QLabel*>(control);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    const QFontMetrics metrics(label->font());
    QCOMPARE(label->geometry(), QRect(corner, QSize(metrics.horizontalAdvance(caption), metrics.height())));

    // A bare label without a parent, given the same text, font, colours and size as the one in the
    // window. What can still differ is how the program's label draws itself.
    QLabel reference(caption);
    // Plain text, so that no character of a caption is taken as markup.
    reference.setTextFormat(Qt::PlainText);
    reference.setFont(label->font());
    reference.setPalette(label->palette());
    reference.resize(metrics.horizontalAdvance(caption), metrics.height());
    // Compared as colours: a child's grab may keep an alpha channel that a window's has not.
    const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Checked before the pixels, so that a wrong size is reported as two sizes and not just as a
    // different picture.
    QCOMPARE(drawn.size(), expected.size());
    QVERIFY2(drawn == expected, qPrintable(control + u" is not drawn as the designed label draws it"_s));
}

void TestAbout::windowSettings() {
    TAboutBox& box = *AboutBox;
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    // Building the window must not show it; it waits for a click on "?".
    QVERIFY(!box.isVisible());
    QCOMPARE(box.minimumSize(), box.maximumSize()); // not resizable
    QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(box.OKButton->isDefault());
    QVERIFY(box.Memo1->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    QCOMPARE(box.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(box.Memo1->palette().color(QPalette::Base), QColor(166, 202, 240));
    QVERIFY(box.ProgramIcon->hasScaledContents());
    QVERIFY(!box.ProgramIcon->autoFillBackground());

    // Centred on the screen, not over the main window, which is moved off centre here.
    showProgram(*m_fixture);
    // In the corner, a window centred over the main window would land far from the middle of the
    // screen, so the two ways of centring cannot be confused.
    m_fixture->form().move(0, 0);
    QRect shownAt;
    // The frame is read while the window is up, because withAboutOpen() has closed it again by the
    // time it returns.
    QVERIFY(withAboutOpen(m_fixture->form(), [&] { shownAt = AboutBox->frameGeometry(); }));
    const QPoint offCentre = shownAt.center() - AboutBox->screen()->geometry().center();
    // One pixel of slack for whole-number rounding. On a screen 800 wide the centre is 399; a
    // window 503 wide has its centre at 399 when it starts at 148 and at 400 when it starts at
    // 149, and both are as central as can be.
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

// Compares the link label's font, colour and picture before and after the mouse comes over it;
// none of them may change.
void TestAbout::linkLabelLooksTheSameUnderTheMouse() {
    LinkLabel* link = AboutBox->JvLabel1;
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!link->autoFillBackground()); // transparent
    QCOMPARE(link->focusPolicy(), Qt::NoFocus);
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    const QImage before = link->grab().toImage();
    const QFont fontBefore = link->font();
    QTest::mouseMove(link, link->rect().center());
    // The enter event is also sent by hand, so the label handles a hover even where moving the
    // pointer does not produce one.
    QEnterEvent enter(QPointF(link->rect().center()), QPointF(link->rect().center()),
                      QPointF(link->mapToGlobal(link->rect().center())));
    QCoreApplication::sendEvent(link, &enter);
    QCOMPARE(link->font(), fontBefore);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(link->grab().toImage(), before);
    QVERIFY(m_browser.opened.isEmpty()); // hovering opens nothing
    AboutBox->hide();
}

void TestAbout::closingPaths_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Close button") << false;
    QTest::newRow("close box") << true;
}

// Both ways of closing must end exec() with Accepted. A plain QDialog gives Rejected, 0, when it
// is closed by its close box, so that row shows that the about window behaves differently.
void TestAbout::closingPaths() {
    QFETCH(bool, byCloseBox);
    bool wasVisible = false;
    // Queued before exec(), which does not return until the window is closed; its event loop
    // delivers the shot.
    QTimer::singleShot(0, [&] {
        wasVisible = AboutBox->isVisible();
        if (byCloseBox)
            AboutBox->close();
        else
            QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
    });
    QCOMPARE(AboutBox->exec(), int(QDialog::Accepted)); // modal result OK, 1
    QVERIFY(wasVisible);
    QVERIFY(!AboutBox->isVisible());
    // The window lives on, ready for the next showing.
    QVERIFY(AboutBox->Memo1->document()->blockCount() == 68);
}

void TestAbout::escapeLeavesTheWindowOpen() {
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        // Sent to the memo, which has the keyboard focus in normal use, and then to the window
        // itself, since either could act on the key. A plain QDialog closes on Escape.
        QTest::keyClick(AboutBox->Memo1, Qt::Key_Escape);
        QTest::keyClick(AboutBox, Qt::Key_Escape);
        stillOpen = AboutBox->isVisible();
        AboutBox->OKButton->click();
    });
    AboutBox->exec();
    // Checked after exec() and not in the lambda: a failing QVERIFY there would leave the lambda
    // before the click that closes the window, and exec() would never end.
    QVERIFY(stillOpen);
}

void TestAbout::questionMarkOpensOnlyWhileTheClockIsHalted_data() {
    QTest::addColumn<QStringList>("clickedBefore"); // buttons by layout name, two seconds apart
    QTest::addColumn<bool>("opens");
    QTest::newRow("halted") << QStringList() << true;
    QTest::newRow("clock running") << QStringList{u"StartB"_s} << false;
    QTest::newRow("clock stopped again") << QStringList{u"StartB"_s, u"StopB"_s} << true;
    // The clock timer does not run yet during a count-down, so the window may open.
    QTest::newRow("during a count-down") << QStringList{u"CDown"_s} << true;
}

void TestAbout::questionMarkOpensOnlyWhileTheClockIsHalted() {
    QFETCH(QStringList, clickedBefore);
    QFETCH(bool, opens);
    showProgram(*m_fixture);
    TForm1& form = m_fixture->form();
    for (const QString& name : std::as_const(clickedBefore)) {
        auto* button = form.findChild<QAbstractButton*>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
        // Two seconds after each click, so that a started clock has moved on from its first
        // reading before "?" is tried.
        m_fixture->seconds(2);
    }
    // The fake clock moves only when the fixture moves it, so opening and closing the window takes
    // no time and the reading must be the same afterwards, even with the clock running.
    const QString clockBefore = form.clockText();
    const bool running = form.Timer1->enabled();
    QCOMPARE(withAboutOpen(form, [] {}), opens);
    QCOMPARE(form.Timer1->enabled(), running);
    QCOMPARE(form.clockText(), clockBefore);
    QVERIFY(m_browser.opened.isEmpty());
}

// The count-down is under way when the window opens, and runs out while it is still open. The
// fixture delivers the ticks by hand inside the lambda, as the event loop would behind a modal
// window.
void TestAbout::countDownEndsAndStartsWhileTheWindowIsOpen() {
    showProgram(*m_fixture);
    TForm1& form = m_fixture->form();
    form.CDown->click();
    m_fixture->seconds(3);
    QStringList seen;
    bool runningWhileOpen = false;
    bool panelLockedWhileOpen = false;
    const bool opened = withAboutOpen(form, [&] {
        // These are seconds 4 to 16 after the click on CDown. The first eight readings are 7 down
        // to 0; the other five belong to the clock, which runs from 00 : 00 to 00 : 04.
        for (int i = 0; i < 13; ++i) {
            m_fixture->seconds(1);
            seen.append(form.clockText());
        }
        // The clock timer has taken over and the count-down timer has stopped; both at once would
        // mean two timers writing the same display.
        runningWhileOpen = form.Timer1->enabled() && !form.Timer2->enabled();
        panelLockedWhileOpen = !form.Panel3->isEnabled();
    });
    QVERIFY(opened);
    // 7 … 0 counted on behind the window, then Start ran and the clock timed from 0.
    QCOMPARE(seen.mid(0, 8), (QStringList{QStringLiteral("7"), QStringLiteral("6"), QStringLiteral("5"),
                                          QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2"),
                                          QStringLiteral("1"), QStringLiteral("0")}));
    QCOMPARE(seen.last(), QStringLiteral("00 : 04"));
    QVERIFY(runningWhileOpen);
    QVERIFY(panelLockedWhileOpen);
    QVERIFY(form.Timer1->enabled());
    // Two more seconds after closing take 00 : 04 to 00 : 06, so closing the window neither
    // stopped nor restarted the clock.
    m_fixture->seconds(2);
    QCOMPARE(form.clockText(), QStringLiteral("00 : 06"));
}

#ifndef Q_OS_WIN
void TestAbout::secondShowingKeepsTheTextAndScrollPosition() {
    showProgram(*m_fixture);
    TForm1& form = m_fixture->form();
    QPlainTextEdit* memo = AboutBox->Memo1;
    // No scroll bar value here is negative, so -1 shows that the lambda did not run.
    int firstValue = -1;
    int scrolledTo = -1;
    QString selected;
    QVERIFY(withAboutOpen(form, [&] {
        firstValue = memo->verticalScrollBar()->value();
        QScrollBar* bar = memo->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        scrolledTo = bar->value();
        // A double click selects the word under the middle of the view, which gives the second
        // showing a selection to keep.
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, memo->viewport()->rect().center());
        selected = memo->textCursor().selectedText();
    }));
    QCOMPARE(firstValue, 0); // the first showing starts at the top
    // Guards the comparison below: if the text did not scroll, both positions would be 0 and would
    // agree without proving anything.
    QVERIFY(scrolledTo > 0);
    QVERIFY(!selected.isEmpty());

    int secondValue = -1;
    QString secondSelected;
    QStringList secondText;
    QVERIFY(withAboutOpen(form, [&] {
        secondValue = memo->verticalScrollBar()->value();
        secondSelected = memo->textCursor().selectedText();
        secondText = memo->toPlainText().split(u'\n');
    }));
    QCOMPARE(secondValue, scrolledTo);
    QCOMPARE(secondSelected, selected);
    QCOMPARE(secondText, helpTextLines());
}
#endif

void TestAbout::focusStartsInTheMemoAndTabsToClose() {
    showProgram(*m_fixture);
    QWidget* first = nullptr;
    QWidget* afterTab = nullptr;
    QWidget* afterSecondTab = nullptr;
    QVERIFY(withAboutOpen(m_fixture->form(), [&] {
        // The window's own focusWidget() is used because it names the control that holds the focus
        // within this window, whether or not the window is the active one.
        first = AboutBox->focusWidget();
        // The memo has to hand Tab on to the next control instead of keeping it as a character.
        QTest::keyClick(AboutBox->Memo1, Qt::Key_Tab);
        afterTab = AboutBox->focusWidget();
        QTest::keyClick(AboutBox->OKButton, Qt::Key_Tab);
        afterSecondTab = AboutBox->focusWidget();
    }));
    QCOMPARE(first, AboutBox->Memo1);
    QCOMPARE(afterTab, AboutBox->OKButton);
    QCOMPARE(afterSecondTab, AboutBox->Memo1); // the link label and the picture take no focus
}

void TestAbout::links_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("clockRunning");
    QTest::addColumn<QString>("address");
    QTest::newRow("maker: link label") << "JvLabel1" << false << makerWebAddress();
    QTest::newRow("organisation: button, clock halted") << "BitBtn1" << false << organisationWebAddress();
    QTest::newRow("organisation: button, clock running") << "BitBtn1" << true << organisationWebAddress();
}

// A click on either link must open its address exactly once, and must not disturb the clock or the
// about window.
void TestAbout::links() {
    QFETCH(QString, link);
    QFETCH(bool, clockRunning);
    QFETCH(QString, address);
    showProgram(*m_fixture);
    TForm1& form = m_fixture->form();
    if (clockRunning) {
        form.StartB->click();
        m_fixture->seconds(5);
    }
    if (link == u"JvLabel1") {
        bool stillOpen = false;
        QVERIFY(withAboutOpen(form, [&] {
            QTest::mouseClick(AboutBox->JvLabel1, Qt::LeftButton, {}, QPoint(3, 3)); // on a blank
            stillOpen = AboutBox->isVisible();
        }));
        QVERIFY(stillOpen); // the link opens the address and leaves the window as it was
    } else {
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    }
    // Compares the whole list, so an address opened twice fails as well as a wrong one.
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(address)});
    // Compared as text too, since the URL must read exactly as the program's address does.
    QCOMPARE(m_browser.opened.first().toString(), address);
    if (clockRunning) {
        // Five seconds before the click and two after it make 00 : 07: the clock kept its time
        // while the address was opened.
        m_fixture->seconds(2);
        QVERIFY(form.Timer1->enabled());
        QCOMPARE(form.clockText(), QStringLiteral("00 : 07"));
    }
}

// A row gives either text to type or one key with its modifiers; a key of 0 means that no single
// key is pressed. Keys and modifiers are stored as int and turned back into Qt's types in the
// test.
void TestAbout::memoTakesNoEdits_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("typing") << "typed words" << 0 << 0;
    QTest::newRow("backspace") << "" << int(Qt::Key_Backspace) << 0;
    QTest::newRow("delete") << "" << int(Qt::Key_Delete) << 0;
    QTest::newRow("paste") << "" << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("cut") << "" << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("undo") << "" << int(Qt::Key_Z) << int(Qt::ControlModifier);
}

void TestAbout::memoTakesNoEdits() {
    QFETCH(QString, keys);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QPlainTextEdit* memo = AboutBox->Memo1;
    // Gives the paste row something to insert; with an empty clipboard Ctrl+V would change nothing
    // even in an editable memo.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    memo->setFocus();
    // Some text selected and the caret inside it, as after a user's click and drag.
    QTextCursor cursor(memo->document()->findBlockByNumber(12));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    if (!keys.isEmpty())
        QTest::keyClicks(memo, keys);
    if (key)
        QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(memo->toPlainText().split(u'\n'), helpTextLines());
    // An edit that was made and then taken back could leave the text equal; an undo step would
    // still give it away.
    QCOMPARE(memo->document()->isUndoAvailable(), false);
    QVERIFY(memo->isReadOnly());
    AboutBox->hide();
}

void TestAbout::memoTextCanBeCopied() {
    QPlainTextEdit* memo = AboutBox->Memo1;
    // Cleared first, so that text left by an earlier test cannot pass for a copy made here.
    QGuiApplication::clipboard()->clear();
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    memo->setFocus();
    // The caret at the start of line 46, one short line; select to its end and copy.
    memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(45)));
    // Shift+End selects to the end of the line as wrapped on screen, not to the end of the block,
    // so this needs a line short enough not to wrap.
    QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("[F1] - Starts & Stops Timer"));
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    // The copy of the whole text must come back with the same line breaks, empty lines and
    // trailing blanks as the list.
    QCOMPARE(QGuiApplication::clipboard()->text().split(u'\n'), helpTextLines());
    AboutBox->hide();
}

// Supplies main(), with a QApplication for the widgets. The .moc include below is needed because
// both Q_OBJECT classes are declared in this source file and not in a header.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
