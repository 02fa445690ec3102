#pragma once

#include <QLocale>

class QAbstractSpinBox;

// One digit system in a window: the clock's, Western 0 to 9, as the clock, the ranges and the
// report write their times in every language. A desktop locale that writes numbers with other
// digits (Arabic's ٠ to ٩ in Egypt or Saudi Arabia, Persian's ۰ to ۹) would give the number fields
// digits of their own.

// locale, or the C locale where locale's digits are not the clock's.
QLocale clockDigitsLocale(const QLocale& locale = QLocale());

// Makes field show and read the clock's digits; its prefix and suffix keep their words.
void useClockDigits(QAbstractSpinBox* field);
