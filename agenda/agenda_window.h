#pragma once

#include "agenda/agenda_row.h"

#include <QDialog>

class AgendaModel;
class AgendaTable;
class OvertimeSignal;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QHideEvent;
class QShowEvent;
class QSpinBox;
class QTimer;
class TimerSurface;
struct MeetingRules;
struct TimedSpeech;

// The meeting's agenda beside the main window: the speakers in order, each with a role and a range.
// "Next speaker" (F8) makes the next row current, selects its range on the main window and offers
// its name to the name prompt; the time of each speech, its last signal and its corrections land on
// the current row at Stop, and the name confirmed at the prompt becomes the row's. It sets the
// meeting's rules (contest or club, the grace) and moves the running clock by five seconds either
// way. Under the table it shows how far the current speaker starts behind or ahead of the row's
// planned start, and the meeting's planned and expected ends. The agenda is read from and saved to
// a CSV file, pasted from a spreadsheet, and the timed meeting exported; every change to its rows
// can be undone and redone (Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y) for the run. It opens beside the main
// window, belongs to it and stays above it, without blocking it; the program's keys (app/keymap.h)
// work on it as on the main window.
class AgendaWindow : public QDialog {
    Q_OBJECT
public:
    AgendaWindow(TimerSurface* timer, OvertimeSignal* overtime);
    ~AgendaWindow() override;

    AgendaModel* model() const { return m_model; }
    QString statusText() const;
    // How the meeting runs against its planned starts, as the line under the table shows it now:
    // the current speaker's lateness and the planned and expected ends; empty without a plan.
    QString planText() const;

    void nextSpeaker();
    // Pastes the clipboard's rows after the selected row (at the end without one).
    void paste();
    void openAgenda();
    void saveAgenda();
    void exportTimedMeeting();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setUpUndo();
    // After an undo or redo.
    void followUndo();
    void addRow();
    void removeRow();
    void moveRow(int by);
    void followRunning(bool running);
    void followRules(const MeetingRules& rules);
    void takeRules();
    void takeSpeech(const TimedSpeech& speech);
    void takeRecordedName(const QString& name);
    void updateButtons();
    // The row the row buttons act on: the selected one, or -1.
    int selectedRow() const;
    void selectRow(int row);
    // Asks for a file name; empty when cancelled. `saving` asks for a file to write.
    QString chooseFile(const QString& caption, bool saving, const QString& proposed);
    // Writes the bytes through a save file; false, with the error shown, when that failed.
    bool writeFile(const QString& fileName, const QByteArray& bytes);
    // Whether times of this meeting would be lost if the rows were replaced now, asking the timer
    // when there are; true to go on.
    bool mayReplaceRows();
    void showStatus(const QString& text);
    void updatePlan();

    TimerSurface* m_timer;
    OvertimeSignal* m_overtime;
    AgendaModel* m_model;
    AgendaTable* m_table;
    QPushButton* m_next;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_paste;
    QPushButton* m_open;
    QPushButton* m_save;
    QPushButton* m_export;
    QCheckBox* m_contest;
    QSpinBox* m_grace;
    QPushButton* m_clockBack;
    QPushButton* m_clockForward;
    QLabel* m_status;
    QLabel* m_plan;
    // When the current speaker's clock was first started, until the row's time is recorded.
    QDateTime m_runStartedAt;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    // Times taken since the rows were last opened, saved or exported.
    bool m_unsavedTimes = false;
    bool m_placed = false;
    // Where the window was when it was last hidden: it comes back there.
    QRect m_leftAt;
    QString m_lastFile;
};
