#pragma once

#include "TimerUnit_2_1/contest_rules.h"
#include "agenda/agenda_row.h"

#include <QAbstractTableModel>
#include <QList>

class QUndoStack;

// The meeting's agenda as the agenda window's table shows it: a row a speaker, with the planning
// columns the timer edits (name, role, range, "no grace below", planned start) and what the clock gave once
// the speaker was timed (time with its corrections, last signal and, under contest rules, whether it
// qualifies). One row may be the current speaker's: it is drawn bold, with a marker in its header.
class AgendaModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NameColumn,
        RoleColumn,
        RangeColumn,
        NoGraceColumn,
        TimeColumn,
        SignalColumn,
        QualifiedColumn,
        // The planned start, a time of day; last, so that the columns before keep their places.
        PlannedColumn
    };
    static constexpr int columnTotal = PlannedColumn + 1;

    explicit AgendaModel(QObject* parent = nullptr);
    ~AgendaModel() override;

    // The rows and the speakers' identities, which stay with a row when it moves, so that the
    // current speaker is the same speaker again after an undo.
    struct State {
        QList<AgendaRow> rows;
        QList<quint64> ids;
    };

    // How a step joins the one before it on the undo stack.
    enum class Joining {
        // A step of its own.
        None,
        // A speech's time at Stop, which the name confirmed at the prompt after it joins.
        Timing,
        // The name confirmed at the prompt: part of the time recorded just before.
        PromptName
    };

    // Makes the changes from its construction to its end one step of the undo stack under a name
    // ("paste"); changes made inside another's are the outer one's.
    class Change {
    public:
        Change(AgendaModel* model, const QString& name, Joining joining = Joining::None);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        AgendaModel* m_model;
        QString m_name;
        Joining m_joining;
        State m_before;
        quint64 m_currentBefore;
        bool m_outer;
    };

    QUndoStack* undoStack() const { return m_undo; }
    State state() const { return {m_rows, m_ids}; }
    // Puts rows and identities back as a step had them; the current speaker stays current where
    // the rows still hold them, or else becomes the one the state held.
    void restore(const State& state, quint64 currentId);
    quint64 currentId() const;

    const QList<AgendaRow>& agendaRows() const { return m_rows; }
    // Replaces every row; no row is current after.
    void setAgendaRows(const QList<AgendaRow>& rows);
    // Inserts rows before `position` (the end when it is the row count).
    void insertAgendaRows(int position, const QList<AgendaRow>& rows);

    // The current speaker's row, or -1 for none.
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

    void setTiming(int row, const AgendaTiming& timing);
    void setName(int row, const QString& name);

    MeetingRules rules() const { return m_rules; }
    // The qualification column follows at once.
    void setRules(const MeetingRules& rules);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    // The marker of the current row in the vertical header.
    static QString currentMarker() { return QStringLiteral("\u25B6"); }

signals:
    // A range typed into the table could not be read; the row keeps its range.
    void rangeRefused(const QString& text);
    // A planned start typed into the table could not be read; the row keeps its planned start.
    void plannedStartRefused(const QString& text);
    void currentRowChanged(int row);

private:
    QString timeText(const AgendaTiming& timing) const;
    QString signalText(const QString& signal) const;
    QString qualifiedText(const AgendaRow& row) const;
    bool setNoGraceBelow(int row, bool noGraceBelow);
    bool setPlannedStart(int row, const QString& text);
    void emitRowChanged(int row, int firstColumn = 0, int lastColumn = columnTotal - 1);
    QList<quint64> newIds(qsizetype count);

    QList<AgendaRow> m_rows;
    // One for each row, in the same order.
    QList<quint64> m_ids;
    quint64 m_nextId = 1;
    QUndoStack* m_undo;
    int m_changeDepth = 0;
    int m_current = -1;
    MeetingRules m_rules;
};
