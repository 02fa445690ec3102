// The timer's message on the speaker view: a box below the clock, in the colours of the clock's
// text turned round, as large as the band between the clock and the bar allows; and the view's
// menu items that send and clear it.
#include "speaker_view/speaker_view_message.h"

#include "TimerUnit_2_1/speaker_message.h"
#include "speaker_view/speaker_view.h"

#include <QLabel>
#include <QMenu>

namespace {
// The box's padding and the space around it, in parts of the window's height.
constexpr int paddingPart = 60;
constexpr int gapPart = 40;
} // namespace

QLabel* makeMessageLabel(QWidget* view) {
    auto* label = new QLabel(view);
    label->setObjectName(QStringLiteral("SpeakerMessage"));
    // A text from a phone is shown as it was typed: "<b>" is four characters, not bold.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    //: What a screen reader says the speaker view's message is; its name is the message itself.
    label->setAccessibleDescription(SpeakerView::tr("Message to the speaker"));
    label->hide();
    return label;
}

QString SpeakerView::messageText() const {
    return m_message->text();
}

QRect SpeakerView::messageRect() const {
    return m_message->isVisible() ? m_message->geometry() : QRect();
}

QFont SpeakerView::messageFontFor(QSize band, const QString& text) const {
    QFont font = QWidget::font();
    font.setBold(true);
    const int padding = qMax(2, height() / paddingPart);
    const QSize room = band - QSize(2 * padding, 2 * padding);
    // From a line as high as the band down, until the wrapped text fits.
    for (int pixels = qMax(1, room.height()); pixels > 1; pixels = pixels * 9 / 10) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(QPoint(0, 0), QSize(room.width(), 1 << 20)), Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return font;
    }
    font.setPixelSize(1);
    return font;
}

void SpeakerView::followMessage(const QString& text) {
    if (text == m_message->text())
        return;
    m_message->setText(text);
    m_message->setAccessibleName(text);
    m_message->setVisible(!text.isEmpty() && !m_blanked);
    placeMessage();
}

void SpeakerView::placeMessage() {
    const QString text = m_message->text();
    if (text.isEmpty())
        return;
    const int gap = qMax(2, height() / gapPart);
    const int top = clockRect().bottom() + gap;
    const int bottom = barStrip().top() - gap;
    const QRect band(width() / 20, top, width() - width() / 10, qMax(1, bottom - top));
    const QFont font = messageFontFor(band.size(), text);
    m_message->setFont(font);
    const int padding = qMax(2, height() / paddingPart);
    const QRect ink = QFontMetrics(font).boundingRect(
        QRect(QPoint(0, 0), band.size() - QSize(2 * padding, 0)), Qt::AlignCenter | Qt::TextWordWrap, text);
    QRect box(QPoint(0, 0), (ink.size() + QSize(2 * padding, 2 * padding)).boundedTo(band.size()));
    box.moveCenter(band.center());
    m_message->setGeometry(box);
    m_message->setContentsMargins(padding, padding, padding, padding);
}

void SpeakerView::colourMessage() {
    // The box in the clock's colour, the words in the colour that stands out on it: readable on
    // every signal, and through the overtime's flashing.
    const QColor box = textColor();
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::Window, box);
    palette.setColor(QPalette::WindowText, box.lightness() > 127 ? Qt::black : Qt::white);
    m_message->setPalette(palette);
}

void SpeakerView::addMessageItems(QMenu* menu) {
    QMenu* messages = menu->addMenu(tr("&Message to the speaker"));
    messages->setObjectName(QStringLiteral("SpeakerMessageMenu"));
    for (ReadyMessage ready : readyMessages)
        messages->addAction(readyMessageText(ready), this,
                            [this, ready] { m_timer->showReadyMessage(ready); });
    messages->addSeparator();
    messages->addAction(tr("&Own message…"), this, &SpeakerView::ownMessageRequested);
    QAction* clear = menu->addAction(tr("&Clear message"), this, [this] { m_timer->clearMessage(); });
    clear->setObjectName(QStringLiteral("ClearMessageAction"));
    clear->setEnabled(!m_timer->message().isEmpty());
    clear->setShortcut(Qt::Key_Escape);
}
