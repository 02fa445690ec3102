#pragma once

#include "keys/program_keys.h"

#include <QObject>

#include <functional>

class AgendaSwitch;
class LecternPageSwitch;
class QAction;
class SpeakerMessageSwitch;
class SpeakerViewSwitch;
class SpokenSignal;
class TimerSurface;

// The program's keys on every window of it (the main window, the agenda, the speaker view, the
// lectern page's window): F1 to F4 work the timer through the path the main window's keys take
// (a clicker's Page Down and Page Up as F1 and F2), F5 to F8 open the features and call the next
// speaker, F9 switches the spoken signal, Ctrl+Up and Ctrl+Down move the running clock, B and the
// full stop blank the speaker view and bring it back, M asks for a message to the speaker or clears the one
// shown. A key acts wherever the timer is, except while a modal window waits for an answer; a text field, a
// spin edit or a table's cell editor with the keyboard keeps the keys it edits with (all but F5 to F9, which
// edit nothing: F8 takes a name being typed as it stands), and the agenda's table, where a letter starts
// editing a cell, keeps B and M. On the main window F1 to F4 (and the page keys) stay the window's own, so
// that its controls that take no function keys keep them out; Shift+F10 and the menu key there open the
// clock panel's menu.
class Keymap : public QObject {
    Q_OBJECT
public:
    Keymap(TimerSurface* timer, SpeakerViewSwitch* speakerView, LecternPageSwitch* lecternPage,
           AgendaSwitch* agenda, SpeakerMessageSwitch* message, SpokenSignal* spokenSignal);
    ~Keymap() override;

    // The action bound to a function's keys.
    QAction* action(ProgramKey function) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind(ProgramKey function, Qt::ShortcutContext context, const std::function<void()>& run);

    TimerSurface* m_timer;
    QList<QAction*> m_actions;
};
