#pragma once

#include <QSpinBox>

// Reads the whole number a spin edit's text holds: text that is no number reads as 0, and a
// number beyond a limit becomes that limit.
int spinEditValueFromText(const QString& text, int minimum, int maximum);

// A spin edit of whole numbers with limits. Any text may be typed; it is read by the rule above,
// so a value beyond a limit is taken as the limit instead of being refused.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;
};
