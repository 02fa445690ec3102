// The report window: its controls, frame and fonts, tab order and keys, the append rule, Clear,
// and showing it by T-Report and closing it with its text kept.
#include "About/web_links.h"
#include "report/memo.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QFontInfo>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The memo's first line without its break; the comparisons add "\r\n" themselves. Taking the
// address from makerWebAddress() makes the expected text follow any change to it.
QString header() {
    return QStringLiteral("Lecternlamp - ") + makerWebAddress();
}
} // namespace

// Qt Test calls init() and cleanup() around each test function and again around each data row, so
// text left in the memo or a window left open by one row does not reach the next. The tests reach
// the report window through Form2 and drive the main window through m_program, so both are used
// only while the fixture exists.
class TestReportWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { m_program = std::make_unique<ProgramFixture>(); }
    // Destroys the program before the next init() builds another; assigning in init() alone would
    // construct the new fixture while the old one still stood.
    void cleanup() { m_program.reset(); }

    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void isAFixedDialogInTheWindowFont();
    void memoIsAnUnwrappedEditableTextWithBothScrollBars();
    void startsWithTheHeaderLine();
    void tabOrderAndNoDefaultOrCancelButton();
    void appendRuleKeepsTheNewLineLast_data();
    void appendRuleKeepsTheNewLineLast();
    void linesCountWithoutTheEmptyLineAfterTheLastBreak_data();
    void linesCountWithoutTheEmptyLineAfterTheLastBreak();
    void clearLeavesTheHeaderAndTwoLinesOfTwoSpaces();
    void tReportShowsItModallyCentredWithTheMemoFocused();
    void closeAndCloseBoxKeepTheText_data();
    void closeAndCloseBoxKeepTheText();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

// Rectangles are in the coordinates of Form2. The four buttons are 75 wide and leave gaps of 18,
// 18 and 19 pixels (21 + 75 = 96 to 114, then 189 to 207, then 282 to 301), so the last step is 94
// and not 93.
void TestReportWindow::controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label1") << "Label1" << QRect(128, 8, 110, 23) << "Timer Report";
    // The empty caption is never compared: the memo is neither a QLabel nor a QPushButton, so both
    // casts in the test give null.
    QTest::newRow("Memo1") << "Memo1" << QRect(16, 30, 361, 257) << "";
    QTest::newRow("Button1") << "Button1" << QRect(21, 294, 75, 25) << "Print";
    QTest::newRow("Button4") << "Button4" << QRect(114, 294, 75, 25) << "Save";
    QTest::newRow("Button3") << "Button3" << QRect(207, 294, 75, 25) << "Clear";
    QTest::newRow("Button2") << "Button2" << QRect(301, 294, 75, 25) << "Close";
}

void TestReportWindow::controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    // The lookup goes by object name, so renaming a control's objectName breaks its row even if
    // the member keeps its name.
    auto* control = Form2->findChild<QWidget*>(name);
    QVERIFY(control);
    // geometry() is relative to the parent, so the rectangles only mean something if the control
    // sits directly on the window.
    QCOMPARE(control->parentWidget(), Form2);
#ifdef Q_OS_WIN
    // The heading is as wide as its caption in the font Windows draws it with.
    if (name == u"Label1")
        geometry.setWidth(QFontMetrics(control->font()).horizontalAdvance(caption));
#endif
    QCOMPARE(control->geometry(), geometry);
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
}

void TestReportWindow::isAFixedDialogInTheWindowFont() {
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Lecternlamp"));
    QCOMPARE(Form2->size(), QSize(395, 334));
    // Equal limits are what keeps the user from resizing the window.
    QCOMPARE(Form2->minimumSize(), Form2->maximumSize());
    const Qt::WindowFlags flags = Form2->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowContextHelpButtonHint)));
    QVERIFY(Form2->isHidden());

    // The memo and the buttons take the window's Tahoma of 11 pixels; the heading has 19 of its own.
    for (QWidget* control : {static_cast<QWidget*>(Form2->Memo1), static_cast<QWidget*>(Form2->Button1)}) {
        // pixelSize() gives -1 for a font set in points, so this also holds the font to a size in
        // pixels.
        QCOMPARE(control->font().pixelSize(), 11);
        QCOMPARE(control->font().family(), Form2->font().family());
    }
    QCOMPARE(Form2->Label1->font().pixelSize(), 19);
    QCOMPARE(Form2->Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestReportWindow::memoIsAnUnwrappedEditableTextWithBothScrollBars() {
    Memo* memo = Form2->Memo1;
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Enter breaks the line where the cursor stands.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral("ab"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("c"));
    // The starting text already ends with a break, so the end of the memo is an empty second line
    // and "ab" does not join the header.
    QCOMPARE(memo->text(), header() + QStringLiteral("\r\nab\r\nc"));
}

void TestReportWindow::startsWithTheHeaderLine() {
    QCOMPARE(Form2->Memo1->text(), header() + QStringLiteral("\r\n"));
    QCOMPARE(Form2->Memo1->lineCount(), 1);
    QCOMPARE(Form2->Memo1->line(0), header());
}

void TestReportWindow::tabOrderAndNoDefaultOrCancelButton() {
    QList<QWidget*> order;
    QWidget* w = Form2->Memo1;
    do {
        // The focus chain also runs through the window itself and the inner widgets of the memo;
        // only direct children that Tab can reach count.
        if (!w->isWindow() && w->parentWidget() == Form2 && (w->focusPolicy() & Qt::TabFocus))
            order.append(w);
        w = w->nextInFocusChain();
    } while (w != Form2->Memo1 && order.size() < 10);
    // Tab does not go left to right: after the memo come Print, Close, Clear and Save, while on
    // the window they stand as Print, Save, Clear, Close.
    const QList<QWidget*> expected = {Form2->Memo1, Form2->Button1, Form2->Button2, Form2->Button3,
                                      Form2->Button4};
    QCOMPARE(order, expected);
    for (QPushButton* button : {Form2->Button1, Form2->Button2, Form2->Button3, Form2->Button4}) {
        QVERIFY(!button->isDefault());
        // A push button in a QDialog is autoDefault unless told otherwise, and Enter could then
        // press it from elsewhere in the window.
        QVERIFY(!button->autoDefault());
    }

    // Escape closes nothing; Enter on a focused button presses it.
    Form2->show();
    QTest::keyClick(Form2->Memo1, Qt::Key_Escape);
    // A QDialog normally rejects itself on Escape, so staying visible depends on the window
    // handling the key differently.
    QVERIFY(Form2->isVisible());
    Form2->Button2->setFocus();
    QTest::keyClick(Form2->Button2, Qt::Key_Return);
    QVERIFY(Form2->isHidden());
}

void TestReportWindow::appendRuleKeepsTheNewLineLast_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty memo") << ""
                                << "new\r\n";
    QTest::newRow("text ending with a break") << "a\nb\n"
                                              << "a\r\nb\r\nnew\r\n";
    // An unbroken last line gets its break before the new line, and the new line then stays
    // unbroken as well: "a\nb" becomes three lines with nothing after "new".
    QTest::newRow("last line typed without a break") << "a\nb"
                                                     << "a\r\nb\r\nnew";
    QTest::newRow("only a break") << "\n"
                                  << "\r\nnew\r\n";
}

void TestReportWindow::appendRuleKeepsTheNewLineLast() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    Form2->Memo1->setPlainText(before);
    const int count = Form2->Memo1->lineCount();
    Form2->Memo1->appendLine(QStringLiteral("new"));
    QCOMPARE(Form2->Memo1->text(), after);
    QCOMPARE(Form2->Memo1->lineCount(), count + 1);
    QCOMPARE(Form2->Memo1->line(count), QStringLiteral("new"));
}

void TestReportWindow::linesCountWithoutTheEmptyLineAfterTheLastBreak_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("one break") << "\n" << QStringList{QString()};
    // Only the empty line after the final break is dropped; the one between "a" and "b" counts,
    // which gives 3.
    QTest::newRow("ending with a break") << "a\n\nb\n" << QStringList{u"a"_s, u""_s, u"b"_s};
    QTest::newRow("no break at the end") << "a\nb" << QStringList{u"a"_s, u"b"_s};
    // QTextDocument's toPlainText() turns U+00A0 into a plain space, so lines read that way would
    // fail this row.
    QTest::newRow("non-breaking space kept") << "a\u00a0b" << QStringList{QStringLiteral("a\u00a0b")};
}

void TestReportWindow::linesCountWithoutTheEmptyLineAfterTheLastBreak() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    Form2->Memo1->setPlainText(text);
    QCOMPARE(Form2->Memo1->lineCount(), lines.size());
    QCOMPARE(Form2->Memo1->lines(), lines);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(Form2->Memo1->line(i), lines[i]);
}

void TestReportWindow::clearLeavesTheHeaderAndTwoLinesOfTwoSpaces() {
    Form2->Memo1->setPlainText(QStringLiteral("entries\nand a last line without a break"));
    Form2->Button3->click();
    QCOMPARE(Form2->Memo1->text(), header() + QStringLiteral("\r\n  \r\n  \r\n"));
    // The two lines of spaces count because they are not empty; only what follows the last break
    // is left out.
    QCOMPARE(Form2->Memo1->lineCount(), 3);
}

void TestReportWindow::tReportShowsItModallyCentredWithTheMemoFocused() {
    QWidget* shown = nullptr;
    bool modal = false;
    QWidget* focus = nullptr;
    QPoint centre;
    ModalScript script;
    // The state is recorded while the window is up and compared afterwards, since focus and
    // modality may be gone once it closes. The script must be set before the click that shows the
    // window, and must close it, or that click would not return.
    script.then<QDialog>([&](QDialog* window) {
        shown = window;
        modal = window->isModal();
        focus = window->focusWidget();
        centre = window->frameGeometry().center();
        Form2->Button2->click();
    });
    m_program->form().Button2->click();
    QCOMPARE(script.answered(), 1);
    QCOMPARE(shown, Form2);
    QVERIFY(modal);
    QCOMPARE(focus, Form2->Memo1);
    const QPoint screenCentre = Form2->screen()->availableGeometry().center();
    // The distance adds both axes, so being off by one pixel each way still passes, which leaves
    // room for rounding.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    QVERIFY(Form2->isHidden());
}

void TestReportWindow::closeAndCloseBoxKeepTheText_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Close") << false;
    QTest::newRow("close box") << true;
}

void TestReportWindow::closeAndCloseBoxKeepTheText() {
    QFETCH(bool, closeBox);
    Form2->Memo1->appendLine(QStringLiteral("typed"));
    const QString text = Form2->Memo1->text();
    // The second showing proves that closing neither destroyed the window nor reset its text when
    // it opened again.
    for (int showing = 0; showing < 2; ++showing) {
        ModalScript script;
        script.then<QDialog>([closeBox](QDialog* window) {
            if (closeBox)
                window->close();
            else
                Form2->Button2->click();
        });
        m_program->form().Button2Click();
        QCOMPARE(script.answered(), 1);
        QVERIFY(Form2->isHidden());
        QCOMPARE(Form2->Memo1->text(), text);
    }
}

QTEST_MAIN(TestReportWindow)
#include "tst_report_window.moc"
