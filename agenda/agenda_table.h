#pragma once

#include <QTableView>

// The agenda's table. A cell is edited only when the timer means to: a double-click, Enter or
// Return on it, or a letter or digit typed into it, which starts the editor with that character
// as a spreadsheet does; Enter ticks or clears a check box's cell. Every other key that is no move between
// cells (the function keys, + and −, Page Up and Down, the space bar, Ctrl with a key) is left to the window,
// where it is a command of the timer, and changes no cell.
class AgendaTable : public QTableView {
    Q_OBJECT
public:
    explicit AgendaTable(QWidget* parent = nullptr);

    bool isEditing() const { return state() == EditingState; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
