/*
 * Keeps one speaker view for a timer surface, made on demand and afterwards only hidden and shown
 * again. Opening, closing and blanking all go through m_view, which is null until the first
 * opening, so each path checks it first. A choice of signal marks made before then waits in
 * m_marksShown.
 */
#include "speaker_view/speaker_view_switch.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

SpeakerViewSwitch::SpeakerViewSwitch(TimerSurface* timer, OvertimeSignal* overtime)
    : QObject(timer)
    , m_timer(timer)
    , m_overtime(overtime) {
    setObjectName(QStringLiteral("SpeakerViewSwitch"));
    connect(timer, &TimerSurface::clockPanelDoubleClicked, this, &SpeakerViewSwitch::open);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] {
        // Queued: the screen is still being taken down when the signal comes.
        QTimer::singleShot(0, this, [this] {
            // A closed view needs no move: open() places it afresh each time.
            if (isOpen())
                placeSpeakerView(m_view, m_timer);
        });
    });
}

SpeakerViewSwitch::~SpeakerViewSwitch() {
    delete m_view;
}

bool SpeakerViewSwitch::isOpen() const {
    return m_view && m_view->isVisible();
}

void SpeakerViewSwitch::open() {
    if (!m_view) {
        m_view = new SpeakerView(m_timer, m_overtime);
        connect(m_view, &SpeakerView::closeRequested, this, &SpeakerViewSwitch::close);
        connect(m_view, &SpeakerView::ownMessageRequested, this, &SpeakerViewSwitch::ownMessageRequested);
        m_view->setSignalMarksShown(m_marksShown);
    }
    if (!m_view->isVisible())
        placeSpeakerView(m_view, m_timer);
}

bool SpeakerViewSwitch::signalMarksShown() const {
    // Once the view exists it is the one to ask: its own menu changes the marks without touching
    // m_marksShown.
    return m_view ? m_view->signalMarksShown() : m_marksShown;
}

void SpeakerViewSwitch::setSignalMarksShown(bool shown) {
    m_marksShown = shown;
    if (m_view)
        m_view->setSignalMarksShown(shown);
}

void SpeakerViewSwitch::close() {
    if (!m_view)
        return;
    m_view->hide();
    // Unblanked only after hiding, so the clock does not flash up as a black view closes.
    m_view->setBlanked(false);
}

void SpeakerViewSwitch::toggleBlank() {
    if (isOpen())
        m_view->setBlanked(!m_view->isBlanked());
}

void SpeakerViewSwitch::toggle() {
    if (isOpen())
        close();
    else
        open();
}
