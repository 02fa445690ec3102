#pragma once

#include <QCheckBox>
#include <QPushButton>

// A push button whose caption may break onto further lines where one line does not hold it.
class BitBtn : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPictureFromTheRight();
    bool m_wordWrap = false;
};

// A check box whose caption may break onto a second line where one line does not hold it.
class WrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
