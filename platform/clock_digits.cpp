/*
 * Switches spin boxes to Western digits through their locale.
 */
#include "platform/clock_digits.h"

#include <QAbstractSpinBox>

QLocale clockDigitsLocale(const QLocale& locale) {
    // The zero alone decides: "٠" gives the C locale.
    return locale.zeroDigit() == QLatin1String("0") ? locale : QLocale::c();
}

void useClockDigits(QAbstractSpinBox* field) {
    field->setLocale(clockDigitsLocale(field->locale()));
}
