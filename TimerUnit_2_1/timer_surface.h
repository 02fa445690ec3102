#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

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

    // F1 to F4, as pressed on the main window with no control focused.
    void command(int key);

signals:
    void clockTextChanged(const QString& text);
    // A lamp lit or put out. Between two signals the lamps are armed for a moment, none lit: a
    // change to none can be followed, within the same event, by the next signal.
    void litSignalChanged(TimerSignal signal);
    // Shown or hidden, or a new value.
    void barChanged();
    void runningChanged(bool running);
    void selectedRangeChanged(const TimerRange& range);
    // A double-click with the left button anywhere on the clock panel.
    void clockPanelDoubleClicked();
    // A context menu asked for on the clock panel (a right-click, the menu key), at a place on the
    // screen.
    void clockPanelMenuRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followLamps();
    void followRange();

    TForm1* m_form;
    TimerSignal m_signal = TimerSignal::None;
};

// The name a signal goes by in the program's texts: "none", "green", "yellow" or "red".
QString signalName(TimerSignal signal);
