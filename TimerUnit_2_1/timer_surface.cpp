/*
 * Stands between the main form and the features around it. The constructor ties the form's lamps,
 * bar, timer and range controls to this object, which passes their changes on as its own signals.
 * Most getters read the form at the moment of the call, so a listener can query them from within a
 * signal. Three things are kept here: the last announced lamp signal, the last lamp lit during the
 * running speech, and the message to the speaker. Commands go the other way, into the form's own
 * handlers and controls.
 */
#include "TimerUnit_2_1/timer_surface.h"

#include "TimerUnit_2_1/main_window_controls.h"
#include "TimerUnit_2_1/speech_ranges.h"
#include "TimerUnit_2_1/tform1.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QMouseEvent>

TimerSurface::TimerSurface(TForm1* form)
    : QObject(form)
    , m_form(form) {
    setObjectName(QStringLiteral("TimerSurface"));
    for (Lamp* lamp : {form->Shape1, form->Shape2, form->Shape3})
        connect(lamp, &Lamp::lookChanged, this, &TimerSurface::followLamps);
    connect(form, &TForm1::clockTextChanged, this, &TimerSurface::clockTextChanged);
    connect(form->ProgressBar1, &QProgressBar::valueChanged, this, &TimerSurface::barChanged);
    connect(form->Timer1, &PlatformTimer::enabledChanged, this, &TimerSurface::followRunning);
    connect(form, &TForm1::clockCorrected, this, &TimerSurface::clockCorrected);
    connect(form, &TForm1::speakerTimeRecorded, this, &TimerSurface::speakerRecorded);
    // Switching ranges toggles two buttons, the one released and the one pressed; passing on just
    // the checked one gives a single announcement per switch.
    connect(form->m_ranges, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            followRange();
    });
    // The spin edits count only while the manual range is selected; under a preset their changes
    // alter nothing a listener could see.
    for (SpinEdit* spin : {form->manSpinEditmin, form->manSpinEditmax})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            if (selectedRange().id == manualRangeId)
                followRange();
        });
    // The bar's showing and hiding and the panel's mouse events have no signal to connect to, so
    // they are caught in eventFilter.
    form->ProgressBar1->installEventFilter(this);
    form->Panel2->installEventFilter(this);
    // Takes the lamps as they stand now, so that the first followLamps compares with the real
    // state.
    m_signal = litSignal();
}

QWidget* TimerSurface::window() const {
    return m_form;
}

QRect TimerSurface::lampArea() const {
    return QRect(m_form->Panel1->mapTo(m_form, QPoint(0, 0)), m_form->Panel1->size());
}

QString TimerSurface::clockText() const {
    return m_form->clockText();
}

QString TimerSurface::restingClockText() {
    return QLatin1String(::restingClockText);
}

QFont TimerSurface::clockFont() const {
    return m_form->Label1->font();
}

TimerSignal TimerSurface::litSignal() const {
    // Tested from red down, so if several lamps are lit at once the latest stage wins.
    if (m_form->Shape3->look() == LampLook::Lit)
        return TimerSignal::Red;
    if (m_form->Shape2->look() == LampLook::Lit)
        return TimerSignal::Yellow;
    if (m_form->Shape1->look() == LampLook::Lit)
        return TimerSignal::Green;
    return TimerSignal::None;
}

QColor TimerSurface::signalColor(TimerSignal signal) const {
    switch (signal) {
    case TimerSignal::Green:
        return m_form->Shape1->brightColor();
    case TimerSignal::Yellow:
        return m_form->Shape2->brightColor();
    case TimerSignal::Red:
        return m_form->Shape3->brightColor();
    case TimerSignal::None:
        break;
    }
    return Qt::black;
}

bool TimerSurface::barShown() const {
    // isHidden tells whether the bar itself was hidden; isVisible would also turn false whenever
    // the main window is hidden.
    return !m_form->ProgressBar1->isHidden();
}

int TimerSurface::barMinimum() const {
    return m_form->ProgressBar1->minimum();
}

int TimerSurface::barMaximum() const {
    return m_form->ProgressBar1->maximum();
}

int TimerSurface::barValue() const {
    return m_form->ProgressBar1->value();
}

QColor TimerSurface::barColor() const {
    return m_form->ProgressBar1->barColor();
}

bool TimerSurface::isRunning() const {
    return m_form->Timer1->enabled();
}

TimerRange TimerSurface::selectedRange() const {
    TimerRange range;
    // checkedId gives -1 when no button is checked.
    range.id = m_form->m_ranges->checkedId();
    m_form->selectedRangeMinutes(range.minMinutes, range.maxMinutes);
    return range;
}

int TimerSurface::elapsedSeconds() const {
    return m_form->elapsedShown();
}

int TimerSurface::clockCorrection() const {
    return m_form->clockCorrectionSecs();
}

bool TimerSurface::command(int key) {
    // Relies on Qt numbering F1 to F4 consecutively.
    if (key < Qt::Key_F1 || key > Qt::Key_F4)
        return false;
    m_form->FormKeyDown(key);
    return true;
}

bool TimerSurface::selectRange(const TimerRange& range) {
    QAbstractButton* button = m_form->m_ranges->button(range.id);
    if (!button || !button->isEnabled() || isRunning())
        return false;
    // The minutes go in before the click, so the announcement the click causes already carries
    // them. If the manual range is already selected, the click toggles nothing and each changed
    // spin edit announces the range itself.
    if (range.id == manualRangeId) {
        m_form->manSpinEditmin->setValue(range.minMinutes);
        m_form->manSpinEditmax->setValue(range.maxMinutes);
    }
    button->click();
    return true;
}

void TimerSurface::offerSpeakerName(const QString& name) {
    m_form->SpeakerName = name;
}

void TimerSurface::correctClock(int seconds) {
    m_form->correctClock(seconds);
}

void TimerSurface::requestClockPanelMenu() {
    QWidget* panel = m_form->Panel2;
    emit clockPanelMenuRequested(panel->mapToGlobal(panel->rect().center()));
}

void TimerSurface::setClockPanelToolTip(const QString& text) {
    // The clock's label and bar leave the hint to the panel beneath them.
    m_form->Panel2->setToolTip(text);
}

void TimerSurface::showReadyMessage(ReadyMessage message) {
    setMessage(readyMessageText(message));
}

std::optional<MessageFault> TimerSurface::showMessage(const QString& text) {
    const CheckedMessage checked = checkSpeakerMessage(text);
    if (!checked.fault)
        setMessage(checked.text);
    return checked.fault;
}

void TimerSurface::clearMessage() {
    setMessage({});
}

void TimerSurface::setMessage(const QString& message) {
    // Setting the same text again, or clearing when nothing is shown, stays silent.
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged(message);
}

void TimerSurface::followLamps() {
    const TimerSignal signal = litSignal();
    // Each lamp reports its own change, so one step can call this several times; only a different
    // overall signal goes out.
    if (signal == m_signal)
        return;
    m_signal = signal;
    // Darkness between lamps and changes after Stop are left out: green, none, yellow, then Stop
    // and none still leaves yellow for the speech.
    if (signal != TimerSignal::None && isRunning())
        m_speechSignal = signal;
    emit litSignalChanged(signal);
}

void TimerSurface::followRunning(bool running) {
    // Cleared before runningChanged goes out, so no signal of the previous speech carries over.
    if (running)
        m_speechSignal = TimerSignal::None;
    emit runningChanged(running);
    if (running)
        return;
    // Listeners hear that the clock stopped before they receive the speech. The last signal comes
    // from the kept value, since the lamps may already be dark.
    TimedSpeech speech;
    speech.seconds = m_form->elapsedShown();
    speech.lastSignal = m_speechSignal;
    speech.correctionSeconds = m_form->clockCorrectionSecs();
    speech.minSeconds = m_form->MinSecs;
    speech.maxSeconds = m_form->MaxSecs;
    speech.startedAt = m_form->StartTime;
    emit speechTimed(speech);
}

void TimerSurface::followRange() {
    emit selectedRangeChanged(selectedRange());
}

bool TimerSurface::eventFilter(QObject* watched, QEvent* event) {
    // These two events follow the bar's own show and hide, matching what barShown reports.
    if (watched == m_form->ProgressBar1 &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        emit barChanged();
    // The clock's label and bar pass clicks on to the panel.
    else if (watched == m_form->Panel2 && event->type() == QEvent::MouseButtonDblClick &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit clockPanelDoubleClicked();
    else if (watched == m_form->Panel2 && event->type() == QEvent::ContextMenu) {
        emit clockPanelMenuRequested(static_cast<QContextMenuEvent*>(event)->globalPos());
        // The menu request ends here; the other events watched go on to their widgets.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The agenda reader accepts these same four words as a last signal, so the two lists need to stay
// alike.
QString signalName(TimerSignal signal) {
    switch (signal) {
    case TimerSignal::Green:
        return QStringLiteral("green");
    case TimerSignal::Yellow:
        return QStringLiteral("yellow");
    case TimerSignal::Red:
        return QStringLiteral("red");
    case TimerSignal::None:
        break;
    }
    return QStringLiteral("none");
}
