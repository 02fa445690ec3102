/*
 * Carries the timer's changes out to a server on the network and the server's requests back to the
 * timer. open() gets the server, hands it callbacks, starts it and shows the window; the window's
 * finished signal leads to stopSharing(). The timer's signals meet in publishSoon(), which queues
 * one publish() for them. A null m_service stands for "not sharing", and the callbacks,
 * publishSoon() and publish() check it before they act.
 */
#include "lectern_page/lectern_page_switch.h"

#include "TimerUnit_2_1/overtime_signal.h"
#include "TimerUnit_2_1/timer_surface.h"
#include "lectern_page/lectern_page_window.h"
#include "lectern_page/lectern_service.h"
#include "lectern_page/lectern_state.h"

#include <QApplication>
#include <QPointer>

LecternPageSwitch::LecternPageSwitch(TimerSurface* timer, std::function<LoadedLecternService()> load)
    : QObject(timer)
    , m_timer(timer)
    , m_load(std::move(load)) {
    setObjectName(QStringLiteral("LecternPageSwitch"));
    connect(timer, &TimerSurface::clockTextChanged, this, &LecternPageSwitch::publishSoon);
    connect(timer, &TimerSurface::litSignalChanged, this, &LecternPageSwitch::publishSoon);
    connect(timer, &TimerSurface::runningChanged, this, &LecternPageSwitch::publishSoon);
    connect(timer, &TimerSurface::selectedRangeChanged, this, &LecternPageSwitch::publishSoon);
    connect(timer, &TimerSurface::messageChanged, this, &LecternPageSwitch::publishSoon);
}

LecternPageSwitch::~LecternPageSwitch() {
    // Stops before the window goes: m_service stays set until stop() returns, so a devicesChanged
    // call made during it still reaches for m_window.
    stopSharing();
    delete m_window;
}

// `overtime` is not owned and is read at each publish, so it must live as long as the switch
// shares; without this call the pages are told of no overtime.
void LecternPageSwitch::followOvertime(OvertimeSignal* overtime) {
    m_overtime = overtime;
    connect(overtime, &OvertimeSignal::overtimeChanged, this, &LecternPageSwitch::publishSoon);
}

bool LecternPageSwitch::isOpen() const {
    return m_window && m_window->isVisible();
}

void LecternPageSwitch::open() {
    if (!m_window) {
        m_window = new LecternPageWindow(m_timer->window());
        connect(m_window, &QDialog::finished, this, &LecternPageSwitch::stopSharing);
    }
    if (isOpen()) {
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    // Asked again whenever a closed window opens, so a server that could not be loaded before gets
    // another try.
    const LoadedLecternService loaded = m_load();
    QString error = loaded.error;
    m_service = loaded.service;
    if (m_service) {
        LecternService::Events events;
        // The server may outlive this switch's use of it: a command after the sharing has ended
        // finds no one.
        QPointer<LecternPageSwitch> self(this);
        events.command = [self](int key) -> std::optional<LecternService::CommandRefusal> {
            if (!self || !self->m_service)
                return std::nullopt;
            // As the keys do nothing while one of the program's modal windows waits (the name
            // prompt, the report, the about window): a Start under the name prompt would put the next
            // speech's time in the line of the one just stopped.
            if (QApplication::activeModalWidget())
                return LecternService::CommandRefusal{
                    QStringLiteral("busy"),
                    LecternPageSwitch::tr("The timer's window is waiting for an answer")};
            if (self->m_timer->command(key))
                return std::nullopt;
            // A key the timer does not take is looked up among the bindings: Qt::Key_F8 gives
            // NextSpeaker, Ctrl with Key_Up gives ClockForward. One that matches none is dropped,
            // and the sender gets no refusal.
            for (ProgramKey function :
                 {ProgramKey::NextSpeaker, ProgramKey::ClockForward, ProgramKey::ClockBack})
                if (programKeys(function).contains(QKeySequence(QKeyCombination::fromCombined(key))))
                    emit self->programKeyRequested(function);
            return std::nullopt;
        };
        events.message = [self](const QString& ready,
                                const QString& text) -> std::optional<LecternService::MessageRefusal> {
            if (!self || !self->m_service)
                return LecternService::MessageRefusal{QStringLiteral("not running"), {}};
            std::optional<MessageFault> fault;
            if (ready.isEmpty())
                fault = self->m_timer->showMessage(text);
            else if (const std::optional<ReadyMessage> message = readyMessageNamed(ready))
                self->m_timer->showReadyMessage(*message);
            else
                fault = MessageFault::UnknownReady;
            if (!fault)
                return std::nullopt;
            return LecternService::MessageRefusal{messageFaultName(*fault), messageFaultReason(*fault)};
        };
        events.clearMessage = [self] {
            if (self && self->m_service)
                self->m_timer->clearMessage();
        };
        events.devicesChanged = [self] {
            if (self && self->m_service && self->m_window)
                self->m_window->showDeviceCount(self->m_service->deviceCount());
        };
        // A returned text means that the start failed: stopSharing() then nulls m_service, so
        // showSharing() below gets null and shows that text. On success the current state goes out
        // at once, without waiting for the timer's next change.
        if (auto failure = m_service->start(defaultPort, portsToTry, events)) {
            error = *failure;
            stopSharing();
        } else {
            publish();
        }
    }
    // The window is kept between openings, so the last sharing's count is wiped first.
    m_window->showDeviceCount(0);
    m_window->showSharing(m_service, error);
    m_window->show();
}

// Goes through reject() because that emits finished, the signal that stops the server.
void LecternPageSwitch::close() {
    if (m_window && m_window->isVisible())
        m_window->reject();
}

void LecternPageSwitch::stopSharing() {
    if (m_service)
        m_service->stop();
    // Let go of, not deleted: loadLecternService() hands out the same server at the next opening.
    m_service = nullptr;
}

void LecternPageSwitch::publishSoon() {
    // A signal put out and the next lit come in one event: the pages get the outcome once, at the
    // end of the event, not a black flash between the two.
    if (!m_service || m_publishPending)
        return;
    m_publishPending = true;
    QMetaObject::invokeMethod(this, &LecternPageSwitch::publish, Qt::QueuedConnection);
}

void LecternPageSwitch::publish() {
    // Cleared first, so a change that comes while the state is sent queues another publish. The
    // server may have stopped since this call was queued, hence the second check.
    m_publishPending = false;
    if (m_service && m_service->isListening())
        m_service->publish(lecternStateMessage(*m_timer, m_overtime && m_overtime->isOvertime()));
}
