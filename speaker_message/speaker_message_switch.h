#pragma once

#include <QObject>
#include <QPointer>

class SpeakerMessageDialog;
class QWidget;
class TimerSurface;

// The timer's way to the message to the speaker from the main window (the clock panel's menu and
// its key, the same on every window) and the speaker view's menu: with none shown, the message
// window asks for one; with one shown, the same key or item clears it everywhere.
class SpeakerMessageSwitch : public QObject {
    Q_OBJECT
public:
    explicit SpeakerMessageSwitch(TimerSurface* timer);

    // The window while it is open, else nullptr.
    SpeakerMessageDialog* dialog() const;
    bool isShown() const;

    // Opens the message window over `owner` (the main window without one), or brings it forward.
    void ask(QWidget* owner = nullptr);
    // Clears the message when one is shown, otherwise asks for one over the main window.
    void toggle();

private:
    TimerSurface* m_timer;
    QPointer<SpeakerMessageDialog> m_dialog;
};
