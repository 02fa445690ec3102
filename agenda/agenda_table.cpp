#include "agenda/agenda_table.h"

#include <QKeyEvent>

namespace {

// A key that begins a cell's text: a letter or digit, with Shift or none, or with AltGr, which
// Windows reports as Ctrl and Alt together.
bool beginsText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || !text.front().isLetterOrNumber())
        return false;
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::NoModifier || held == (Qt::ControlModifier | Qt::AltModifier);
}

// Keys that move between cells and change none.
bool movesBetweenCells(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

} // namespace

AgendaTable::AgendaTable(QWidget* parent)
    : QTableView(parent) {
    // No EditKeyPressed: that is F2, a command of the timer on every window of the program. Any
    // key pressed starts an editor only for the keys keyPressEvent lets through, so that the
    // editor starts with the key's character.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
}

void AgendaTable::keyPressEvent(QKeyEvent* event) {
    if (isEditing()) {
        QTableView::keyPressEvent(event);
        return;
    }
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (enter) {
        const QModelIndex index = currentIndex();
        if (index.isValid() && (index.flags() & Qt::ItemIsEditable)) {
            edit(index);
            event->accept();
            return;
        }
        // A check box's cell has no editor: Enter is what ticks it from the keyboard, the space
        // bar being the timer's.
        if (index.isValid() && (index.flags() & Qt::ItemIsUserCheckable)) {
            const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            model()->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            event->accept();
            return;
        }
    }
    if (beginsText(event)) {
        // The editor opens with the key passed on to it; a cell that takes no text finds the
        // row whose first column begins so instead.
        if (!edit(currentIndex(), AnyKeyPressed, event))
            keyboardSearch(event->text());
        event->accept();
        return;
    }
    if (movesBetweenCells(event) || event->matches(QKeySequence::Copy) || event->key() == Qt::Key_Escape) {
        QTableView::keyPressEvent(event);
        return;
    }
    // Left to the window: the timer's keys, and whatever else the window makes of them.
    event->ignore();
}
