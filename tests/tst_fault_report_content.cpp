// The report with content nobody plans for: megabytes pasted into the memo, a line of a megabyte,
// speakers' names of 255 characters full of control characters, right-to-left text and emoji.
// Each is recorded, saved and printed whole, and the program goes on.
#include "About/web_links.h"
#include "platform/ansi_codec.h"
#include "platform/line_layout.h"
#include "report/input_query.h"
#include "report/memo.h"
#include "report/recording.h"
#include "report/report_printing.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"
#include "support/skip_or_fail.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
#ifndef Q_OS_WIN
// The helpers of the checks read back from the printed PDF, which stay Linux's (see below).
QString header() {
    return QStringLiteral("Lecternlamp - ") + makerWebAddress();
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The lines of text as a reader compares them: blanks simplified, empty lines left out.
QStringList readableLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString simple = QString(line).remove(u'\f').simplified();
        if (!simple.isEmpty())
            lines.append(simple);
    }
    return lines;
}

// What a reader can check of printed text: no blanks, control or format characters. Right-to-left
// text comes back from the page in the page's order, its brackets mirrored; with anyOrder the
// characters are compared as a sorted set, a bracket and its mirror counting alike.
QString visible(const QString& text, bool anyOrder) {
    QString kept;
    for (QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        kept.append(anyOrder ? qMin(c, QChar(c.mirroredChar())) : c);
    }
    if (anyOrder)
        std::sort(kept.begin(), kept.end());
    return kept;
}

// Types name into the name prompt, as pasting it does, and confirms it.
std::function<void(InputQueryDialog*)> enter(const QString& name) {
    return [name](InputQueryDialog* prompt) {
        QLineEdit* field = prompt->findChild<QLineEdit*>();
        field->selectAll();
        field->insert(name);
        QTest::keyClick(field, Qt::Key_Return);
    };
}
#endif

// Measures every character alike and counts how many it was asked to measure.
class CountingMetrics : public TextMetrics {
public:
    int height() const override { return 10; }
    int averageCharWidth() const override { return 10; }
    int width(QStringView text) const override {
        measured += text.size();
        return int(text.size()) * 10;
    }
    mutable qint64 measured = 0;
};

class CountingSink : public LineSink {
public:
    void draw(const LineDraw& piece) override { placed += piece.text.size(); }
    void newPage() override {}
    qint64 placed = 0;
};
} // namespace

class TestFaultReportContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void longLineCostsInProportionToItsLength();
#ifndef Q_OS_WIN
    // Read back with poppler's pdftotext, a Linux program: checked on Linux.
    void pastedMegabytesAreSavedAndPrintedWhole();
    void lineOfAMegabyteIsPrintedWhole();
    void oddNamesAreRecordedSavedAndPrinted_data();
    void oddNamesAreRecordedSavedAndPrinted();
#endif

private:
    void saveAs(const QString& path);
    // Prints the memo to a PDF file and reads its text back; empty when that fails.
    QString printedText();

    std::unique_ptr<ProgramFixture> m_program;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_pdftotext;
    QByteArray m_lcAll;
};

void TestFaultReportContent::initTestCase() {
    m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

void TestFaultReportContent::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_lcAll = qgetenv("LC_ALL");
    m_program = std::make_unique<ProgramFixture>();
}

void TestFaultReportContent::cleanup() {
    m_program.reset();
    qputenv("LC_ALL", m_lcAll);
    m_dir.reset();
}

void TestFaultReportContent::saveAs(const QString& path) {
    QStringList messages;
    ModalScript script;
    script.then<QFileDialog>([path](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    script.then<QMessageBox>([&messages](QMessageBox* box) {
        messages.append(box->text());
        box->accept();
    });
    Form2->Button4Click();
    QCOMPARE(messages, QStringList());
    QVERIFY(script.answered() >= 1);
}

QString TestFaultReportContent::printedText() {
    const QString pdf = m_dir->filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    if (printReport(printer, *Form2->Memo1))
        return QString();
    QProcess pdftotext;
    pdftotext.start(m_pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(-1) || pdftotext.exitCode() != 0)
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

#ifndef Q_OS_WIN
void TestFaultReportContent::pastedMegabytesAreSavedAndPrintedWhole() {
    if (m_pdftotext.isEmpty())
        skipOrFailInCi("pdftotext (poppler-utils) is not installed");
    qputenv("LC_ALL", "en_GB.UTF-8");
    // Some 2.5 MB of entries, with what the code page renders as a look-alike or a "?", and the
    // bytes Save must write for them, worked out by hand.
    QString pasted;
    QByteArray bytes;
    for (int i = 0; pasted.size() < 2'500'000; ++i) {
        const QString number = QString::number(i);
        pasted += QStringLiteral("  \n  Zo\u00eb \u0141ukasz \u4e2d %1  -->  05 : 42  [4/6]\n").arg(number);
        bytes += "  \r\n  Zo\xeb Lukasz ? " + number.toLatin1() + "  -->  05 : 42  [4/6]\r\n";
    }
    pasted.chop(1); // pasted text that ends without a line break
    bytes.chop(2);

    Form2->Memo1->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(pasted);
    Form2->Memo1->paste();
    QCOMPARE(Form2->Memo1->lineCount(), int(pasted.count(u'\n')) + 2);

    // Recording goes on after it, on a line of its own.
    TForm1& form = m_program->form();
    form.Recordtimes->setChecked(true);
    form.StartB->click();
    m_program->seconds(65);
    {
        ModalScript script;
        script.then<InputQueryDialog>(enter(QStringLiteral("Guest")));
        form.StopB->click();
        QCOMPARE(script.answered(), 1);
    }
    // The memo's last line had no break after it, so the entry has none either.
    bytes = header().toLatin1() + "\r\n" + bytes + "\r\n  \r\n  Guest  -->  01 : 05  [4/6]";

    const QString path = m_dir->filePath(QStringLiteral("report.txt"));
    saveAs(path);
    QCOMPARE(contents(path).size(), bytes.size());
    QVERIFY(contents(path) == bytes);

    const QString printed = printedText();
    const QStringList expected = readableLines(AnsiCodec::system().decode(bytes).remove(u'\r'));
    const QStringList read = readableLines(printed);
    QCOMPARE(read.size(), expected.size());
    QCOMPARE(read, expected);
}
#endif

#ifndef Q_OS_WIN
void TestFaultReportContent::lineOfAMegabyteIsPrintedWhole() {
    if (m_pdftotext.isEmpty())
        skipOrFailInCi("pdftotext (poppler-utils) is not installed");
    QString line;
    for (int i = 0; line.size() < 1'000'000; ++i)
        line += QStringLiteral("word%1 ").arg(i);
    Form2->Memo1->setPlainText(line);

    const QString path = m_dir->filePath(QStringLiteral("line.txt"));
    saveAs(path);
    QVERIFY(contents(path) == line.toLatin1());

    // Printed, the line runs on over many printed lines; read back and joined, it is all there.
    const QString printed = printedText();
    QVERIFY(printed.count(u'\n') > 1000);
    QVERIFY(visible(printed, false) == visible(line, false));
}
#endif

void TestFaultReportContent::longLineCostsInProportionToItsLength() {
    // Printing measures text to find where each printed line ends. For a line far wider than the
    // page that must not mean measuring all the rest of it for every printed line: a line of a
    // few megabytes would then take hours to print.
    const QString line(1'000'000, u'x');
    CountingMetrics metrics;
    CountingSink sink;
    LineLayout layout(metrics, QSize(1000, 1'000'000), sink);
    layout.write(line);
    layout.newLine();
    QCOMPARE(sink.placed, line.size());
    QVERIFY2(metrics.measured < 64 * line.size(), qPrintable(QString::number(metrics.measured)));
}

#ifndef Q_OS_WIN
void TestFaultReportContent::oddNamesAreRecordedSavedAndPrinted_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("savedName"); // the recorded name in the locale's code page
    QTest::addColumn<bool>("rightToLeft");

    // Control and format characters of every kind a line edit takes.
    QString controls = QStringLiteral("Ann\tLee \u0001\u0002\u0007\u0008\u000b\u000c\u001b\u007f\u0085\u00ad"
                                      "\u200b\u200e\u200f\u202e\u2066\ufeff end ");
    // In code page 1252 the controls stay, the soft hyphen is 0xAD, the zero-width space and the
    // byte order mark vanish, and what has no look-alike is "?".
#ifdef Q_OS_WIN
    // Windows' conversion keeps the zero-width space and the byte order mark, each as "?".
    const QByteArray controlsSaved = QByteArray("Ann\tLee \x01\x02\x07\x08\x0b\x0c\x1b\x7f?\xad?????? end ") +
                                     QByteArray(255 - controls.size(), 'c');
#else
    const QByteArray controlsSaved = QByteArray("Ann\tLee \x01\x02\x07\x08\x0b\x0c\x1b\x7f?\xad???? end ") +
                                     QByteArray(255 - controls.size(), 'c');
#endif
    controls += QString(255 - controls.size(), u'c');
    QTest::newRow("control characters") << "en_GB.UTF-8" << controls << controlsSaved << false;

    // Hebrew and Arabic with digits and Latin inside, in a Hebrew locale, whose code page has the
    // Hebrew letters but not the Arabic ones.
    QString rtl = QStringLiteral(
        "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd 123 Ann \u0645\u0631\u062d\u0628\u0627 ");
    // Code page 1255: the Hebrew letters from 0xE0 on, a "?" for each Arabic one.
    const QByteArray rtlSaved =
        QByteArray("\xf9\xec\xe5\xed \xf2\xe5\xec\xed 123 Ann ????? ") + QByteArray(255 - rtl.size(), '\xe0');
    rtl += QString(255 - rtl.size(), u'\u05d0');
#ifndef Q_OS_WIN
    // On Windows the code page is the system's, whatever the locale variables say.
    QTest::newRow("right-to-left") << "he_IL.UTF-8" << rtl << rtlSaved << true;
#endif

    // Emoji: pairs of surrogates, sequences joined by zero-width joiners, flags and skin tones,
    // 255 code units ending on a whole character.
    QString emoji =
        QStringLiteral("Zo\u00eb \U0001F600\U0001F469\u200d\U0001F469\u200d\U0001F467 \U0001F1F3\U0001F1FF"
                       " \U0001F44D\U0001F3FD ");
    // Code page 1252: ë is 0xEB, every emoji and joiner a "?".
    QByteArray emojiSaved("Zo\xeb ?????? ?? ?? ");
    while (emoji.size() < 253) {
        emoji += QStringLiteral("\U0001F3A4");
        emojiSaved += '?';
    }
    emojiSaved += QByteArray(255 - emoji.size(), '!');
    emoji += QString(255 - emoji.size(), u'!');
    QTest::newRow("emoji") << "en_GB.UTF-8" << emoji << emojiSaved << false;

    // The field takes 255 code units, as the platform's does, even where that parts the last
    // emoji: its first half is recorded, saved and printed as the "?" of a lone surrogate.
    QTest::newRow("emoji beyond the field's length")
        << "en_GB.UTF-8" << QString(254, u'a') + QStringLiteral("\U0001F600") << QByteArray(254, 'a') + '?'
        << false;
}
#endif

#ifndef Q_OS_WIN
void TestFaultReportContent::oddNamesAreRecordedSavedAndPrinted() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QByteArray, savedName);
    QFETCH(bool, rightToLeft);
    const QString name = typed.left(255);
    qputenv("LC_ALL", locale.toLatin1());
    TForm1& form = m_program->form();
    form.Recordtimes->setChecked(true);

    // Recorded: the name as typed, whole, twice in a row (the second time as offered).
    const QString entry = QStringLiteral("  ") + name + QStringLiteral("  -->  00 : 42  [4/6]");
    for (int speech = 0; speech < 2; ++speech) {
        form.StartB->click();
        m_program->seconds(42);
        ModalScript script;
        script.then<InputQueryDialog>(speech == 0 ? enter(typed)
                                                  : [](InputQueryDialog* prompt) { prompt->accept(); });
        form.StopB->click();
        QCOMPARE(script.answered(), 1);
        QCOMPARE(form.SpeakerName, name);
    }
    const QString report = header() + QStringLiteral("\r\n  \r\n") + entry + QStringLiteral("\r\n  \r\n") +
                           entry + QStringLiteral("\r\n");
    QCOMPARE(Form2->Memo1->text(), report);

    // Saved: in the locale's code page, what it cannot hold as a look-alike or "?".
    const AnsiCodec codec = AnsiCodec::system();
    const QString path = m_dir->filePath(QStringLiteral("names.txt"));
    saveAs(path);
    const QByteArray saved = contents(path);
    const QByteArray savedEntry = "  " + savedName + "  -->  00 : 42  [4/6]";
    QCOMPARE(saved, QByteArray("Lecternlamp - https://lecternlamp.example.org/\r\n  \r\n") + savedEntry +
                        "\r\n  \r\n" + savedEntry + "\r\n");

    // Printed: the report as the code page renders it, read back from the page.
    if (m_pdftotext.isEmpty())
        skipOrFailInCi("pdftotext (poppler-utils) is not installed");
    const QString printed = printedText();
    QVERIFY(!printed.isEmpty());
    QCOMPARE(visible(printed, rightToLeft), visible(codec.decode(saved), rightToLeft));
}
#endif

QTEST_MAIN(TestFaultReportContent)
#include "tst_fault_report_content.moc"
