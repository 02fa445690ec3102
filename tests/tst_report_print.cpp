// Printing the report: the message when there is no default printer, the print dialog's
// options, the memo's lines on the pages of a PDF device, and the error of a device that cannot
// begin the job.
#include "About/web_links.h"
#include "report/memo.h"
#include "report/report_printing.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"
#include "support/skip_or_fail.h"

#include <QBuffer>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Counts page objects by searching the raw bytes of the PDF. The type name must be followed by a
// line break, a slash or a closing bracket, so the page tree's "/Type /Pages" is not counted as a
// page.
int pdfPageCount(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page>"));
}

// Has to run before printReport(), because the layout decides how many lines fit on a page: A4
// less 10 mm on each side leaves 190 by 277 mm.
void setUpPage(QPdfWriter& writer) {
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}
} // namespace

class TestReportPrint : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a memo text or print dialog left by one does not
    // reach the next.
    void init() { m_program = std::make_unique<ProgramFixture>(); }
    void cleanup() { m_program.reset(); }

    void withoutADefaultPrinterSaysSoBeforeAnyDialog();
    void printDialogOffersAllPagesOnly();
    void printsEveryMemoLineOnAsManyPagesAsItNeeds_data();
    void printsEveryMemoLineOnAsManyPagesAsItNeeds();
#ifndef Q_OS_WIN
    // Read back with poppler's pdftotext, a Linux program: checked on Linux.
    void printsTheMemoLinesInTheMemoFontAsTheCodePageRendersThem();
#endif
    void deviceThatCannotBeginTheJobGivesTheError();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

void TestReportPrint::withoutADefaultPrinterSaysSoBeforeAnyDialog() {
    // main() points the print system at a server that does not exist.
    QStringList seen;
    ModalScript script;
    // Asking for the base class QDialog catches whichever window comes first. Were it a print
    // dialog, its class name would show in the failed comparison. Rejecting it lets the click()
    // below return.
    script.then<QDialog>([&seen](QDialog* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        seen = {QString::fromLatin1(window->metaObject()->className()), window->windowTitle(),
                box ? box->text() : QString(),
                box && box->icon() == QMessageBox::Critical ? QStringLiteral("critical") : QString()};
        window->reject();
    });
    const QString before = Form2->Memo1->text();
    Form2->Button1->click();
    QCOMPARE(script.answered(), 1);
    QCOMPARE(seen, QStringList({QStringLiteral("QMessageBox"), QStringLiteral("Lecternlamp"),
                                QStringLiteral("There is no default printer currently selected."),
                                QStringLiteral("critical")}));
    // Null here means that the print dialog was not even created: the default printer is looked
    // for first.
    QVERIFY(!Form2->PrintDialog1);
    QCOMPARE(Form2->Memo1->text(), before);
}

void TestReportPrint::printDialogOffersAllPagesOnly() {
    QPrintDialog* dialog = Form2->printDialog();
    QCOMPARE(dialog, Form2->PrintDialog1);
    QCOMPARE(Form2->printDialog(), dialog); // one for the run, with the printer chosen in it
    for (auto option : {QAbstractPrintDialog::PrintToFile, QAbstractPrintDialog::PrintSelection,
                        QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintCurrentPage})
        QVERIFY2(!dialog->testOption(option), qPrintable(QString::number(option)));
    QCOMPARE(dialog->printer(), Form2->printer());
    QCOMPARE(Form2->printer()->printRange(), QPrinter::AllPages);
    // A lower bound, since the exact resolution depends on the printer.
    QVERIFY(Form2->printer()->resolution() >= 600);
}

void TestReportPrint::printsEveryMemoLineOnAsManyPagesAsItNeeds_data() {
    QTest::addColumn<int>("lines"); // -1: the memo as start-up leaves it
    QTest::addColumn<int>("pages");
    QTest::newRow("emptied memo: one empty page") << 0 << 1;
    QTest::newRow("fresh report") << -1 << 1;
    // 200 lines on exactly three pages means that a page holds from 67 to 99 lines; a font, margin
    // or line spacing outside that range changes the count.
    QTest::newRow("longer than two pages") << 200 << 3;
}

void TestReportPrint::printsEveryMemoLineOnAsManyPagesAsItNeeds() {
    QFETCH(int, lines);
    QFETCH(int, pages);
    // With 0 the loop adds nothing and join() gives an empty string, which empties the memo; -1
    // skips the change.
    if (lines >= 0) {
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text.append(QStringLiteral("  Speaker %1  -->  05 : 42  [4/6]").arg(i));
        Form2->Memo1->setPlainText(text.join(u'\n'));
    }
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read, so the PDF is complete
        // when its pages are counted.
        QPdfWriter writer(&pdf);
        setUpPage(writer);
        QVERIFY(!printReport(writer, *Form2->Memo1));
    }
    QCOMPARE(pdfPageCount(pdf.data()), pages);
}

#ifndef Q_OS_WIN
void TestReportPrint::printsTheMemoLinesInTheMemoFontAsTheCodePageRendersThem() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        skipOrFailInCi("pdftotext (poppler-utils) is not installed");
    Form2->Memo1->appendLine(QStringLiteral("  "));
    // The ë is expected on the page as it is, the Chinese character as "?", though the memo itself
    // holds both.
    Form2->Memo1->appendLine(QStringLiteral("  Zo\u00eb \u4e2d  -->  05 : 42  [4/6]"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    {
        QPdfWriter writer(file);
        setUpPage(writer);
        QVERIFY(!printReport(writer, *Form2->Memo1));
    }
    QProcess process;
    process.start(pdftotext, {file, QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    QStringList printed = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    // Spacing in the extracted text is not compared: simplified() turns "05 : 42  [4/6]" into "05
    // : 42 [4/6]", and makes the blank memo line and the form feed after a page empty, to be
    // removed below.
    for (QString& line : printed)
        line = line.simplified();
    printed.removeAll(QString());
    QCOMPARE(printed, QStringList({QStringLiteral("Lecternlamp - ") + makerWebAddress(),
                                   QStringLiteral("Zo\u00eb ? --> 05 : 42 [4/6]")}));
}
#endif

void TestReportPrint::deviceThatCannotBeginTheJobGivesTheError() {
    QTemporaryDir dir;
    // The folder "missing" is never made, so the writer cannot open its file and painting cannot
    // begin. The error comes back as a value; had there been none, value_or() would give an empty
    // string and the comparison would fail.
    QPdfWriter writer(dir.filePath(QStringLiteral("missing/report.pdf")));
    QCOMPARE(printReport(writer, *Form2->Memo1).value_or(QString()),
             QStringLiteral("The printer cannot begin the print job"));
}

// Written out instead of QTEST_MAIN because the environment has to be set before QApplication
// exists.
int main(int argc, char** argv) {
    // A print server that does not exist: no printer, no default printer.
    qputenv("CUPS_SERVER", "/nonexistent/lecternlamp-cups.sock");
    // CUPS also takes a default printer from these two variables, so a developer's own setting
    // must not reach the tests.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QApplication app(argc, argv);
    TestReportPrint test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_report_print.moc"
