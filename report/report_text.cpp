/*
 * Pure functions over the memo's '\n'-separated text; the caller applies what they return.
 */
#include "report/report_text.h"

#include "About/web_addresses.h"

QString reportHeaderLine() {
    return QStringLiteral("Lecternlamp - ") + makerWebAddress();
}

QString reportCrLfText(const QString& plainText) {
    QString text = plainText;
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

int reportLineCount(const QString& plainText) {
    if (plainText.isEmpty())
        return 0;
    // "a\nb" and "a\nb\n" both count 2.
    return int(plainText.count(u'\n')) + (plainText.endsWith(u'\n') ? 0 : 1);
}

QString reportLine(const QString& plainText, int index) {
    // Past the end this gives an empty string; a negative index counts from the end.
    return plainText.section(u'\n', index, index);
}

QString reportAppendix(const QString& plainText, const QString& line) {
    if (plainText.isEmpty() || plainText.endsWith(u'\n'))
        return line + u'\n';
    return u'\n' + line;
}
