#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// The report window's editable text box: lines are never wrapped (a long line runs on to the right
// under the horizontal scroll bar), Enter inserts a line break and Tab moves the focus on. Its
// text is read and extended as lines separated by CR LF (see report_text.h).
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    // The text with '\n' between lines, non-breaking spaces kept (toPlainText() turns them into
    // plain spaces).
    QString plainText() const;
    // The whole text with CR LF line breaks.
    QString text() const;
    int lineCount() const;
    QString line(int index) const;
    QStringList lines() const;
    // Adds line at the end by the append rule, without touching the rest of the text.
    void appendLine(const QString& line);
};
