#include "platform/spin_edit.h"

#include <QRegularExpression>

#include <limits>

int spinEditValueFromText(const QString& text, int minimum, int maximum) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    qlonglong value = trimmed.toLongLong(&ok);
    if (!ok) {
        // Digits too many for a 64-bit number still name a value beyond the limit.
        static const QRegularExpression longNumber(QStringLiteral("^[+-]?\\d+$"));
        if (!longNumber.match(trimmed).hasMatch())
            value = 0;
        else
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
