// The spin edits' reading of any typed text, directly and through the widget.
// Input: the two limits (swapped when the first is the greater), then the text as UTF-16.
#include "fuzz_app.h"
#include "fuzz_input.h"
#include "platform/spin_edit.h"

#include <QLineEdit>

#include <limits>
#include <utility>

namespace {
// What the text reads as, worked out digit by digit rather than with a conversion: a whole number
// of ASCII digits after an optional sign, blanks around it allowed; anything else is 0. A number
// beyond a limit is that limit.
int expectedValue(const QString& text, int minimum, int maximum) {
    QStringView number = QStringView(text).trimmed();
    bool negative = false;
    if (!number.isEmpty() && (number[0] == u'+' || number[0] == u'-')) {
        negative = number[0] == u'-';
        number = number.mid(1);
    }
    bool digits = !number.isEmpty();
    for (QChar c : number)
        digits = digits && c >= u'0' && c <= u'9';
    if (!digits)
        return std::clamp(0, minimum, maximum);
    while (number.size() > 1 && number[0] == u'0')
        number = number.mid(1);
    // Eleven digits or more lie beyond any int.
    if (number.size() > 10)
        return negative ? minimum : maximum;
    qint64 value = 0;
    for (QChar c : number)
        value = value * 10 + (c.unicode() - u'0');
    return int(std::clamp<qint64>(negative ? -value : value, minimum, maximum));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ensureFuzzApplication();
    FuzzInput input(data, size);
    int minimum = input.i32();
    int maximum = input.i32();
    if (minimum > maximum)
        std::swap(minimum, maximum);
    const QString text = input.utf16Rest();

    const int value = spinEditValueFromText(text, minimum, maximum);
    FUZZ_EXPECT(value >= minimum && value <= maximum);
    FUZZ_EXPECT(value == expectedValue(text, minimum, maximum));

    // Typed into a spin edit and confirmed, the text gives the same value, which it then shows.
    // (Qt's spin box writes the lowest int with group separators, so its range stops short of it.)
    if (minimum == std::numeric_limits<int>::min())
        return 0;
    static SpinEdit* spin = new SpinEdit;
    static QLineEdit* field = spin->findChild<QLineEdit*>();
    spin->setRange(minimum, maximum);
    field->setText(text);
    const QString typed = field->displayText();
    spin->interpretText();
    FUZZ_EXPECT(spin->value() == expectedValue(typed, minimum, maximum));
    FUZZ_EXPECT(field->text() == QString::number(spin->value()));
    return 0;
}
