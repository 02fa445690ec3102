// The report's text model and its append rule, with any memo text and any line.
// Input: the length of the line in UTF-16 code units, the line, then the memo's text, both UTF-16.
#include "fuzz_app.h"
#include "fuzz_input.h"
#include "report/memo.h"
#include "report/report_text.h"

#include <QStringList>

namespace {
// The characters the memo takes as the end of a line.
bool breaksLine(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator ||
           c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

bool holdsLineBreak(const QString& text) {
    return std::any_of(text.begin(), text.end(), breaksLine);
}

// The text model's lines, joined again, give back the text.
void checkLines(const QString& plain) {
    const int count = reportLineCount(plain);
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines.append(reportLine(plain, i));
        FUZZ_EXPECT(!lines.back().contains(u'\n'));
    }
    const QString joined = lines.join(u'\n') + (plain.endsWith(u'\n') ? QStringLiteral("\n") : QString());
    FUZZ_EXPECT(joined == plain);
    const QString saved = reportCrLfText(plain);
    FUZZ_EXPECT(saved.size() == plain.size() + plain.count(u'\n'));
    FUZZ_EXPECT(QString(saved).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).size() == plain.size());
}

// Appending a line of no breaks makes it the last line and keeps everything before it.
void checkAppend(const QString& plain, const QString& line) {
    const QString appended = plain + reportAppendix(plain, line);
    FUZZ_EXPECT(appended.startsWith(plain));
    if (holdsLineBreak(line) || line.isEmpty())
        return;
    const int count = reportLineCount(plain);
    FUZZ_EXPECT(reportLineCount(appended) == count + 1);
    FUZZ_EXPECT(reportLine(appended, count) == line);
    for (int i = 0; i < count; ++i)
        FUZZ_EXPECT(reportLine(appended, i) == reportLine(plain, i));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ensureFuzzApplication();
    FuzzInput input(data, size);
    const QString line = input.utf16(input.u16() % 512);
    const QString text = input.utf16Rest();

    checkLines(text);
    checkAppend(text, line);

    // The memo keeps the same model: what it holds, with the line appended by the same rule.
    static Memo* memo = new Memo;
    memo->setPlainText(text);
    const QString before = memo->plainText();
    checkLines(before);
    if (!holdsLineBreak(text))
        FUZZ_EXPECT(before == text);
    memo->appendLine(line);
    const QString after = memo->plainText();
    FUZZ_EXPECT(after.startsWith(before));
    if (!holdsLineBreak(line)) {
        FUZZ_EXPECT(after == before + reportAppendix(before, line));
        FUZZ_EXPECT(memo->lineCount() == reportLineCount(after));
        if (!line.isEmpty())
            FUZZ_EXPECT(memo->line(memo->lineCount() - 1) == line);
    }
    FUZZ_EXPECT(memo->text() == reportCrLfText(after));
    FUZZ_EXPECT(memo->lines().size() == memo->lineCount());
    return 0;
}
