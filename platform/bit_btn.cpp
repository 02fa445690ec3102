/*
 * Splits the painting of a button between the style and this code: the style draws the control
 * from an option whose caption has been taken out, then the caption is painted over the contents
 * rectangle the style reports. A push button picks its path anew at each paint, and one that
 * neither wraps nor shows a picture right to left is left to QPushButton. The check box takes the
 * split path at every paint.
 */
#include "platform/bit_btn.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void BitBtn::setWordWrap(bool on) {
    m_wordWrap = on;
    update();
}

void BitBtn::paintEvent(QPaintEvent* event) {
    // Word wrap takes precedence: a wrapping button with a picture goes past this test even in a
    // right-to-left layout.
    if (!m_wordWrap && layoutDirection() == Qt::RightToLeft && !icon().isNull()) {
        paintPictureFromTheRight();
        return;
    }
    if (!m_wordWrap) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With the text still in the option the style would draw the caption too, on one line, beneath
    // the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // Two pixels stay free at either side: contents 100 wide from x 4 leave the text 96 wide from
    // x 6.
    const QRect area =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}

void BitBtn::paintPictureFromTheRight() {
    // Qt's style puts a right-to-left caption at the edge of the room its picture leaves: the
    // picture and the caption are centred together here, the picture first, at the right.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    const QIcon picture = option.icon;
    const QSize pictureSize = option.iconSize;
    option.text.clear();
    // The picture is taken out as well as the caption, or the style would draw a second one in its
    // own place.
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    constexpr int spacing = 4; // between picture and caption, as the style sets them apart
    // The mnemonic mark takes no room when drawn, so "&Open" is measured as "Open".
    const int captionWidth = fontMetrics().horizontalAdvance(QString(caption).remove(u'&'));
    // Half the room left over goes to either side. With an area 100 wide from x 0, a picture of 16
    // and a caption of 40, left is (100 - 16 - 4 - 40) / 2 = 20; the caption covers 20 to 59 and
    // the picture 64 to 79.
    const int left = area.x() + (area.width() - pictureSize.width() - spacing - captionWidth) / 2;
    const QRect captionPlace(left, area.y(), captionWidth, area.height());
    const QRect picturePlace(captionPlace.right() + 1 + spacing,
                             area.y() + (area.height() - pictureSize.height()) / 2, pictureSize.width(),
                             pictureSize.height());
    painter.drawPixmap(picturePlace, picture.pixmap(pictureSize, devicePixelRatioF(),
                                                    isEnabled() ? QIcon::Normal : QIcon::Disabled));
    painter.drawItemText(captionPlace, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                         caption, QPalette::ButtonText);
}

void WrapCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    option.text = caption;
    const QRect area = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    painter.drawItemText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         palette(), isEnabled(), caption, QPalette::WindowText);
}
