#include "platform/spin_edit.h"

#include "platform/clock_digits.h"

#include <QRegularExpression>

#include <limits>

int spinEditValueFromText(const QString& text, int minimum, int maximum) {
    // Only a whole number of ASCII digits after an optional sign counts, blanks around it allowed.
    // The pattern is checked before converting: the conversion stops at an embedded NUL and would
    // read "12<NUL>34" as 12.
    static const QRegularExpression wholeNumber(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    const QString trimmed = text.trimmed();
    qlonglong value = 0;
    if (wholeNumber.match(trimmed).hasMatch()) {
        bool ok = false;
        value = trimmed.toLongLong(&ok);
        // Digits too many for a 64-bit number still name a value beyond the limit.
        if (!ok)
            value = trimmed.startsWith(QLatin1Char('-')) ? std::numeric_limits<qlonglong>::min()
                                                         : std::numeric_limits<qlonglong>::max();
    }
    if (value < minimum)
        return minimum;
    if (value > maximum)
        return maximum;
    return int(value);
}

SpinEdit::SpinEdit(QWidget* parent)
    : QSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // The digits the rule above reads, and the clock's.
    useClockDigits(this);
}

QValidator::State SpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

int SpinEdit::valueFromText(const QString& text) const {
    return spinEditValueFromText(text, minimum(), maximum());
}

void SpinEdit::fixup(QString& input) const {
    input = textFromValue(valueFromText(input));
}
