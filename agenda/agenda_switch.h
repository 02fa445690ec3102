#pragma once

#include <QObject>
#include <QPointer>

class AgendaWindow;
class OvertimeSignal;
class TimerSurface;

// Opens the agenda window of a main window (F7, or the clock panel's menu; an open window is
// raised) and calls the next speaker from any window (F8). The window is made at its first opening and lives
// as long as the main window, so its rows stay for the run when it is closed.
class AgendaSwitch : public QObject {
    Q_OBJECT
public:
    AgendaSwitch(TimerSurface* timer, OvertimeSignal* overtime);
    ~AgendaSwitch() override;

    // The window, or nullptr before its first opening.
    AgendaWindow* window() const;
    bool isOpen() const;

    void open();
    // The agenda's Next speaker, whether its window is shown or not; opens the agenda when it has
    // no window yet.
    void nextSpeaker();

private:
    TimerSurface* m_timer;
    OvertimeSignal* m_overtime;
    QPointer<AgendaWindow> m_window;
};
