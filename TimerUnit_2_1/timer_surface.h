#pragma once

#include "TimerUnit_2_1/speaker_message.h"
#include "TimerUnit_2_1/speech_ranges.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;
class TForm1;

// The signal the main window's lamps show: none lit, or the one that is.
enum class TimerSignal { None, Green, Yellow, Red };

// The range the next Start times: a preset (its index in the range table) or the manual range
// (manualRangeId), with its minutes.
struct TimerRange {
    int id = -1;
    int minMinutes = 0;
    int maxMinutes = 0;
};

// A speech the clock has timed, as it stood at Stop: the elapsed seconds the clock showed, the last
// lamp lit while it ran, the corrections made, the thresholds it timed, and the local date and time
// of Start.
struct TimedSpeech {
    int seconds = 0;
    TimerSignal lastSignal = TimerSignal::None;
    int correctionSeconds = 0;
    int minSeconds = 0;
    int maxSeconds = 0;
    QDateTime startedAt;
};

// The one way in to the main window for the features beside it (the speaker view and those that
// follow): what the timer shows, as it changes and in the same event, and the four commands of
// F1 to F4, which take the path the keys take. A feature includes this header, never the main
// window's: the main window knows nothing of the features.
class TimerSurface : public QObject {
    Q_OBJECT
public:
    explicit TimerSurface(TForm1* form);

    // The main window, to place a feature's windows beside it, give them to it as their owner,
    // or bind window-wide keys on it.
    QWidget* window() const;
    // The lamps' panel within the main window's client area, as it is laid out now: the part a
    // feature that repeats the lamps may cover when there is no room beside the window.
    QRect lampArea() const;

    QString clockText() const;
    // The clock text before a speech and after the clock is reset.
    static QString restingClockText();
    // The clock's typeface as the main window draws it.
    QFont clockFont() const;
    TimerSignal litSignal() const;
    // The lit colour of a signal's lamp; black for none.
    QColor signalColor(TimerSignal signal) const;
    // The progress bar under the clock: shown while a speech is timed, filled from minimum to value.
    bool barShown() const;
    int barMinimum() const;
    int barMaximum() const;
    int barValue() const;
    QColor barColor() const;
    bool isRunning() const;
    TimerRange selectedRange() const;

    // The elapsed seconds the clock shows while it runs, and after Stop until the next Start.
    int elapsedSeconds() const;
    // The corrections made to the running clock since Start, in seconds.
    int clockCorrection() const;

    // F1 to F4, as pressed on the main window with no control focused; false for any other key,
    // which the caller keeps.
    bool command(int key);
    // Selects a range on the range panel as a click on its radio button would (for the manual
    // range, its minutes typed into the two spin edits first). Nothing while the clock runs, when
    // the panel takes no clicks; false then.
    bool selectRange(const TimerRange& range);
    // The name the next "Record Time" prompt offers.
    void offerSpeakerName(const QString& name);
    // Moves the running clock forward (positive) or back by whole seconds, as if the speech had
    // started that much earlier or later; never back before Start. The clock, the bar, the lamps
    // and the applause follow the corrected time at once: a signal the correction passes is given
    // once, with its cue, and one already given stays. Nothing while the clock is stopped.
    void correctClock(int seconds);
    // Asks for the clock panel's context menu from the keyboard: clockPanelMenuRequested, at the
    // panel.
    void requestClockPanelMenu();
    // The hint the clock panel shows under the pointer (what its menu offers).
    void setClockPanelToolTip(const QString& text);

    // The message to the speaker (speaker_message.h) that every view of the signal shows over it,
    // as text, until the timer clears it; empty while none is shown. Nothing of it is kept between
    // runs, and the main window itself shows none.
    QString message() const { return m_message; }
    void showReadyMessage(ReadyMessage message);
    // Shows a text of the timer's own, trimmed; a text that breaks the rules is not shown, what was
    // shown stays, and the fault is returned.
    [[nodiscard]] std::optional<MessageFault> showMessage(const QString& text);
    void clearMessage();

signals:
    void clockTextChanged(const QString& text);
    // A lamp lit or put out. Between two signals the lamps are armed for a moment, none lit: a
    // change to none can be followed, within the same event, by the next signal.
    void litSignalChanged(TimerSignal signal);
    // Shown or hidden, or a new value.
    void barChanged();
    void runningChanged(bool running);
    void selectedRangeChanged(const TimerRange& range);
    // The clock was moved; the total correction since Start.
    void clockCorrected(int correctionSeconds);
    // Stop ended a running clock; emitted before the "Record Time" prompt opens.
    void speechTimed(const TimedSpeech& speech);
    // The prompt after a speech was confirmed and the time recorded in the report under this name.
    void speakerRecorded(const QString& name);
    // A double-click with the left button anywhere on the clock panel.
    void clockPanelDoubleClicked();
    // A context menu asked for on the clock panel (a right-click, the menu key), at a place on the
    // screen.
    void clockPanelMenuRequested(const QPoint& globalPos);
    // A message shown, changed or cleared (empty).
    void messageChanged(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followLamps();
    void followRange();
    void followRunning(bool running);
    void setMessage(const QString& message);

    TForm1* m_form;
    TimerSignal m_signal = TimerSignal::None;
    // The last lamp lit since Start.
    TimerSignal m_speechSignal = TimerSignal::None;
    QString m_message;
};

// The step, in seconds, by which the features' buttons and keys move the running clock.
inline constexpr int clockCorrectionStep = 5;

// The name a signal goes by in the program's texts: "none", "green", "yellow" or "red".
QString signalName(TimerSignal signal);
