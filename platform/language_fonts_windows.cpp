#include "platform/language_fonts.h"

// Windows draws a letter its font lacks with a font of its own for the letter's script (font
// linking), so the program names none.
QStringList systemFamiliesForLanguage(const QString&) {
    return {};
}
