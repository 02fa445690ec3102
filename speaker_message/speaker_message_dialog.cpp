/*
 * Offers the ready messages as buttons and a field for a typed one, and passes either to the timer
 * surface. A ready message closes the dialog at once. A typed text closes it only if the timer
 * surface returns no fault; otherwise the reason appears under the field.
 */
#include "speaker_message/speaker_message_dialog.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "platform/modal_window.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SpeakerMessageDialog::SpeakerMessageDialog(TimerSurface* timer, QWidget* owner)
    : QDialog(owner, modalWindowFlags)
    , m_timer(timer) {
    setObjectName(QStringLiteral("SpeakerMessageDialog"));
    setWindowTitle(tr("Message to the speaker"));
    auto* layout = new QVBoxLayout(this);
    auto* ready = new QHBoxLayout;
    for (ReadyMessage message : readyMessages) {
        auto* button = new QPushButton(readyMessageText(message), this);
        button->setObjectName(QStringLiteral("ReadyMessage-") + readyMessageName(message));
        // Buttons in a dialog are auto-default and take the default role when focused; without
        // this, "Show" would lose it to them.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, message] {
            m_timer->showReadyMessage(message);
            accept();
        });
        ready->addWidget(button);
    }
    layout->addLayout(ready);
    auto* prompt =
        new QLabel(tr("&Own message (at most %1 characters):").arg(speakerMessageMaxCharacters), this);
    layout->addWidget(prompt);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("OwnMessage"));
    m_text->setAccessibleName(tr("Own message"));
    prompt->setBuddy(m_text);
    layout->addWidget(m_text);
    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("MessageRefusal"));
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusal->setWordWrap(true);
    m_refusal->hide();
    layout->addWidget(m_refusal);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* show = buttons->addButton(tr("&Show"), QDialogButtonBox::AcceptRole);
    show->setObjectName(QStringLiteral("ShowOwnMessage"));
    show->setDefault(true);
    // The box's accepted signal is left unconnected, so "Show" closes the window only through
    // showOwnText().
    connect(show, &QPushButton::clicked, this, &SpeakerMessageDialog::showOwnText);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The window follows its layout's size hint, so it grows when the refusal appears.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_text->setFocus();
}

QString SpeakerMessageDialog::refusal() const {
    // isHidden() tells the label's own state, so the answer holds even while the dialog itself is
    // not on screen.
    return m_refusal->isHidden() ? QString() : m_refusal->text();
}

void SpeakerMessageDialog::showOwnText() {
    if (const std::optional<MessageFault> fault = m_timer->showMessage(m_text->text())) {
        m_refusal->setText(messageFaultReason(*fault));
        m_refusal->show();
        // Clicking "Show" may have moved the focus; the text stays for correcting.
        m_text->setFocus();
        return;
    }
    accept();
}

void SpeakerMessageDialog::showEvent(QShowEvent* event) {
    placeModalWindow(this, event);
    QDialog::showEvent(event);
}
