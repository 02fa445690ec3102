/*
 * An unwrapped text editor whose contents are read whole or by line. Its readers all start from
 * plainText, so the report functions get '\n' for each paragraph or line separator.
 */
#include "report/memo.h"

#include "report/report_text.h"

#include <QTextCursor>
#include <QTextDocument>

Memo::Memo(QWidget* parent)
    : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

QString Memo::plainText() const {
    // Unlike toPlainText, toRawText keeps no-break spaces, but it ends blocks with U+2029.
    QString text = document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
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
    // Cut to the count lineCount gives, as split returns one element even for empty text.
    return plain.split(u'\n').mid(0, reportLineCount(plain));
}

void Memo::appendLine(const QString& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(reportAppendix(plainText(), line));
}
