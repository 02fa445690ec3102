#include "support/modal_script.h"

ModalScript::ModalScript()
    : m_timer(std::make_unique<QTimer>()) {
    m_timer->setInterval(5);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { poll(); });
    m_timer->start();
}

ModalScript::~ModalScript() = default;

void ModalScript::poll() {
    if (m_last && !m_last->isVisible())
        m_last = nullptr;
    if (finished())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    // A window just answered stays modal until its answer has run.
    if (!modal || !modal->isVisible() || modal == m_last || !m_steps[size_t(m_answered)].matches(modal))
        return;
    m_last = modal;
    // The answer runs outside this timer's slot: a timer does not fire again while its slot runs,
    // and the answer may open a modal window that a later step must answer.
    QTimer::singleShot(0, modal, [answer = m_steps[size_t(m_answered)].answer, modal] { answer(modal); });
    ++m_answered;
}
