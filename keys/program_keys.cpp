#include "keys/program_keys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QList<QKeySequence> programKeys(ProgramKey function) {
    switch (function) {
    // A presenter's clicker sends Page Down for its forward button and Page Up for its back one.
    case ProgramKey::StartStop:
        return {Qt::Key_F1, Qt::Key_PageDown};
    case ProgramKey::Reset:
        return {Qt::Key_F2, Qt::Key_PageUp};
    case ProgramKey::CountDown:
        return {Qt::Key_F3};
    case ProgramKey::NextRange:
        return {Qt::Key_F4};
    case ProgramKey::SpeakerView:
        return {Qt::Key_F5};
    case ProgramKey::LecternPage:
        return {Qt::Key_F6};
    case ProgramKey::Agenda:
        return {Qt::Key_F7};
    case ProgramKey::NextSpeaker:
        return {Qt::Key_F8};
    // The clock is moved with Ctrl and the arrows, not with + and −: a key that types a character
    // would start editing the agenda's table or land in a text field, and Ctrl with + needs Shift on
    // many keyboards. Ctrl+Up and Ctrl+Down type nothing anywhere and are the same on every layout.
    // The speaker view, which has no text to type into, keeps + and − besides.
    case ProgramKey::ClockForward:
        return {QKeyCombination(Qt::ControlModifier, Qt::Key_Up)};
    case ProgramKey::ClockBack:
        return {QKeyCombination(Qt::ControlModifier, Qt::Key_Down)};
    // The keys every desktop opens a context menu with, for the clock panel's menu.
    case ProgramKey::FeaturesMenu:
        return {QKeyCombination(Qt::ShiftModifier, Qt::Key_F10), Qt::Key_Menu};
    // A clicker's blank button, and the keys presentation programs blank their screen with.
    case ProgramKey::BlankSpeakerView:
        return {Qt::Key_B, Qt::Key_Period};
    // M for the message to the speaker: asks for one, or clears the one shown.
    case ProgramKey::SpeakerMessage:
        return {Qt::Key_M};
    // A key that types nothing anywhere, beside the features' F5 to F8.
    case ProgramKey::SpokenSignal:
        return {Qt::Key_F9};
    }
    return {};
}

int timerCommandKey(int key) {
    static constexpr std::pair<ProgramKey, int> commands[] = {{ProgramKey::StartStop, Qt::Key_F1},
                                                              {ProgramKey::Reset, Qt::Key_F2},
                                                              {ProgramKey::CountDown, Qt::Key_F3},
                                                              {ProgramKey::NextRange, Qt::Key_F4}};
    for (const auto& [function, commandKey] : commands)
        if (programKeys(function).contains(QKeySequence(key)))
            return commandKey;
    return 0;
}

bool keysTypeInto(const QWidget* focus) {
    if (!focus)
        return false;
    if (const auto* combo = qobject_cast<const QComboBox*>(focus))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus) ||
           qobject_cast<const QTextEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus) ||
           qobject_cast<const QKeySequenceEdit*>(focus);
}

bool takesAsText(const QWidget* focus, const QKeyEvent* key) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(focus)) {
        if (!view->editTriggers().testFlag(QAbstractItemView::AnyKeyPressed))
            return false;
        const QString text = key->text();
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        return plain && !text.isEmpty() && text.front().isLetterOrNumber();
    }
    return keysTypeInto(focus);
}
