#include "keys/program_keys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QList<QKeySequence> programKeys(ProgramKey function) {
    switch (function) {
    case ProgramKey::StartStop:
        return {Qt::Key_F1};
    case ProgramKey::Reset:
        return {Qt::Key_F2};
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
    }
    return {};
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
