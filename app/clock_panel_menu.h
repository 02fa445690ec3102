#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

class Keymap;
class SpeakerViewSwitch;
class SpokenSignal;
class TimerSurface;

// The clock panel's context menu (a right-click on the clock, Shift+F10 or the menu key on the
// main window): the speaker view (F5) and its blanking (B), the lectern page (F6), the windows beside the
// main window that show the clock to others, the meeting's agenda (F7) and its next speaker (F8); the
// running clock moved forward or back by 5 seconds (Ctrl+Up, Ctrl+Down); a message to the speaker, or
// its clearing (M); and the signals spoken aloud (F9). Each item shows its key; the panel's hint says
// what the menu offers. What an item does is what its keys do (app/keymap.h).
class ClockPanelMenu : public QObject {
    Q_OBJECT
public:
    ClockPanelMenu(TimerSurface* timer, const Keymap* keymap, SpeakerViewSwitch* speakerView,
                   SpokenSignal* spokenSignal);

    // The menu while it is shown, else nullptr.
    QMenu* shownMenu() const;

private:
    void popUp(const QPoint& globalPos);

    TimerSurface* m_timer;
    const Keymap* m_keymap;
    SpeakerViewSwitch* m_speakerView;
    SpokenSignal* m_spokenSignal;
    QPointer<QMenu> m_menu;
};
