#pragma once

#include <QKeySequence>
#include <QString>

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
};

// The keys of a function, the one to show first.
QList<QKeySequence> programKeys(ProgramKey function);
// Whether `focus` types with the keys (a text field, a spin edit, a table's cell editor): one that
// has the keyboard keeps the keys it edits with from the program's.
bool keysTypeInto(const QWidget* focus);
