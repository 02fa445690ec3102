#include "speaker_message/speaker_message_switch.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "speaker_message/speaker_message_dialog.h"

SpeakerMessageSwitch::SpeakerMessageSwitch(TimerSurface* timer)
    : QObject(timer)
    , m_timer(timer) {
    setObjectName(QStringLiteral("SpeakerMessageSwitch"));
}

SpeakerMessageDialog* SpeakerMessageSwitch::dialog() const {
    return m_dialog && m_dialog->isVisible() ? m_dialog.data() : nullptr;
}

bool SpeakerMessageSwitch::isShown() const {
    return !m_timer->message().isEmpty();
}

void SpeakerMessageSwitch::ask(QWidget* owner) {
    if (dialog()) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    // Made at each asking and gone once it closes: it remembers nothing typed.
    m_dialog = new SpeakerMessageDialog(m_timer, owner ? owner : m_timer->window());
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to its owner's window alone, and not in a loop of its own: the clock keeps its pace.
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->show();
}

void SpeakerMessageSwitch::toggle() {
    if (isShown())
        m_timer->clearMessage();
    else
        ask();
}
