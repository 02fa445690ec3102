#pragma once

#include <QKeySequence>
#include <QString>

class QKeyEvent;
class QWidget;

// The program's keys, the same on every window of it: what each function is bound to. The keymap
// (app/keymap.h) binds them, leaving F1 to F4 on the main window to the window's own handling (its
// controls decide who takes them); the menus show them beside their items, and a tooltip that
// names a key says it in its text.
enum class ProgramKey {
    StartStop,
    Reset,
    CountDown,
    NextRange,
    SpeakerView,
    LecternPage,
    Agenda,
    NextSpeaker,
    ClockForward,
    ClockBack,
    FeaturesMenu,
    BlankSpeakerView,
    SpeakerMessage,
    SpokenSignal,
};

// The keys of a function, the one to show first.
QList<QKeySequence> programKeys(ProgramKey function);
// The F key of the timer's command that `key` stands for (F1 for Page Down), or 0 for none.
int timerCommandKey(int key);
// Whether `focus` types with the keys (a text field, a spin edit, a table's cell editor): one that
// has the keyboard keeps the keys it edits with from the program's.
bool keysTypeInto(const QWidget* focus);
// Whether `focus` takes `key` as typed text: one that types with the keys takes every key, a table
// that a typed key starts editing a cell of (the agenda's) takes a letter or digit, with Shift or
// none.
bool takesAsText(const QWidget* focus, const QKeyEvent* key);
