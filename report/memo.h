#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// The report window's editable text box: lines are never wrapped (a long line runs on to the right
// under the horizontal scroll bar), Enter inserts a line break and Tab moves the focus on. Its
// text is read and extended as lines separated by CR LF (see report_text.h). A time appended as a
// left-to-right run (platform/left_to_right_run.h) reads as the clock does in an Arabic line; the
// marks the box adds for it are only shown: every text read from the box, copied from it, saved or
// printed, is without them, and keeps every character typed or recorded.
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
    // Adds line at the end by the append rule, without touching the rest of the text; its
    // runLength characters from runFrom are shown as a left-to-right run.
    void appendLine(const QString& line, qsizetype runFrom = 0, qsizetype runLength = 0);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The text from position from to position to, '\n' between lines, without the marks added.
    QString textBetween(int from, int to) const;
};
