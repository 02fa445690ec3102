/*
 * Keeps a plain-text box whose document may hold extra direction marks around a left-to-right run,
 * and hides them from its readers. appendLine() inserts the marks under a character format of
 * their own, and textBetween() drops them again by that format. The whole text, its lines and
 * their count, and copied selections all go through textBetween(), so they agree on what the text
 * is.
 */
#include "report/memo.h"

#include "platform/left_to_right_run.h"
#include "report/report_text.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// A character format's property that marks the characters the box added to show a run, which no
// text read from it holds. What is typed beside them takes their format, and is kept.
constexpr int shownOnly = QTextFormat::UserProperty + 1;

bool isRunMark(QChar c) {
    return leftToRightRunOpening().contains(c) || leftToRightRunClosing().contains(c);
}
} // namespace

Memo::Memo(QWidget* parent)
    : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

QString Memo::plainText() const {
    // characterCount() includes the document's final paragraph separator, which is no typed break,
    // hence one less.
    return textBetween(0, document()->characterCount() - 1);
}

QString Memo::text() const {
    return reportCrLfText(plainText());
}

int Memo::lineCount() const {
    return reportLineCount(plainText());
}

QString Memo::line(int index) const {
    return reportLine(plainText(), index);
}

QStringList Memo::lines() const {
    const QString plain = plainText();
    // Splitting "a\n" gives "a" and an empty piece; the cut keeps the list no longer than
    // lineCount().
    return plain.split(u'\n').mid(0, reportLineCount(plain));
}

void Memo::appendLine(const QString& line, qsizetype runFrom, qsizetype runLength) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const QString appendix = reportAppendix(plainText(), line);
    if (runLength <= 0) {
        cursor.insertText(appendix);
        return;
    }
    // runFrom counts from the start of line, but the appendix may put a break first: with one
    // break and runFrom 3, the run starts at 4.
    const qsizetype run = appendix.indexOf(line) + runFrom;
    // Taken before the marks go in and passed explicitly, so the text after each mark does not
    // inherit their format.
    const QTextCharFormat text = cursor.charFormat();
    QTextCharFormat marks = text;
    marks.setProperty(shownOnly, true);
    cursor.insertText(appendix.left(run), text);
    cursor.insertText(leftToRightRunOpening(), marks);
    cursor.insertText(appendix.mid(run, runLength), text);
    cursor.insertText(leftToRightRunClosing(), marks);
    cursor.insertText(appendix.mid(run + runLength), text);
}

QMimeData* Memo::createMimeDataFromSelection() const {
    // Plain text alone: a rich copy would carry the marks.
    auto* data = new QMimeData;
    const QTextCursor selection = textCursor();
    data->setText(textBetween(selection.selectionStart(), selection.selectionEnd()));
    return data;
}

QString Memo::textBetween(int from, int to) const {
    QString text;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the range: from 4 to 6, a fragment at 2 of length 5 gives its
            // characters 2 and 3.
            const int start = qMax(from, fragment.position());
            const int end = qMin(to, fragment.position() + fragment.length());
            if (start >= end)
                continue;
            QString piece = fragment.text().mid(start - fragment.position(), end - start);
            if (fragment.charFormat().boolProperty(shownOnly))
                piece.removeIf([](QChar c) { return isRunMark(c); });
            text += piece;
        }
        // The break after the block, where it lies in the range.
        const int breakAt = block.position() + block.length() - 1;
        if (breakAt >= from && breakAt < to)
            text += u'\n';
    }
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}
