/*
 * Holds the agenda rows behind a Qt table and turns edits of them into undo steps. Two parallel
 * lists carry the state, the rows and an id for each row, and whatever inserts, removes or moves
 * in one must do the same in the other. A method that edits rows opens a Change, which copies both
 * lists; when it leaves scope, after the views have been told, it pushes a step if the lists
 * differ from the copy. restore puts such a copy back. The current row is a plain index that
 * structural edits have to shift, and moving it alone records no step.
 */
#include "agenda/agenda_model.h"

#include "TimerUnit_2_1/speech_ranges.h"
#include "agenda/agenda_range.h"

#include "agenda/agenda_undo_step.h"
#include "agenda/time_of_day.h"

#include <QFont>
#include <QUndoStack>

namespace {

// Two rows share a role when its names match, whatever the case and the spaces around them; rows
// without a role share nothing.
bool sameRole(const QString& a, const QString& b) {
    const QString left = a.trimmed();
    return !left.isEmpty() && left.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Steps kept for undo: a whole meeting's changes, with room to spare, and a bound on what the
// copies of a long agenda may hold.
constexpr int undoSteps = 500;

} // namespace

// The depth counter tells the outermost Change from those opened inside it: the one that finds it
// at 0 takes the copy and later pushes the step. The copy is cheap, because QList shares its data
// until the model next writes to its rows.
AgendaModel::Change::Change(AgendaModel* model, const QString& name, Joining joining)
    : m_model(model)
    , m_name(name)
    , m_joining(joining)
    , m_currentBefore(0)
    , m_outer(model->m_changeDepth++ == 0) {
    if (m_outer) {
        m_before = model->state();
        m_currentBefore = model->currentId();
    }
}

AgendaModel::Change::~Change() {
    --m_model->m_changeDepth;
    // An inner Change ends here, as does an outer one whose edit altered nothing, such as a name
    // typed again unchanged or a range that was refused.
    if (!m_outer || (m_before.ids == m_model->m_ids && m_before.rows == m_model->m_rows))
        return;
    m_model->m_undo->push(
        new AgendaUndoStep(m_model, m_name, m_joining, std::move(m_before), m_currentBefore));
}

AgendaModel::AgendaModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_undo(new QUndoStack(this)) {
    // QUndoStack takes a limit only while it is empty, so this has to come before the first step.
    m_undo->setUndoLimit(undoSteps);
}

AgendaModel::~AgendaModel() {
    // The stack clears itself as it goes, telling of every step it drops; its listeners, the
    // window's undo buttons among them, may be going already.
    m_undo->blockSignals(true);
}

// Ids start at 1, which leaves 0 free to mean that no row is current.
quint64 AgendaModel::currentId() const {
    return m_current >= 0 && m_current < m_ids.size() ? m_ids[m_current] : 0;
}

// The counter only goes up, so an id held by an older undo step is not given to another row later.
QList<quint64> AgendaModel::newIds(qsizetype count) {
    QList<quint64> ids;
    for (qsizetype i = 0; i < count; ++i)
        ids.append(m_nextId++);
    return ids;
}

// Writes the lists directly and opens no Change, so putting a state back records no step of its
// own.
void AgendaModel::restore(const State& state, quint64 currentId) {
    // Must be read before the lists are replaced, since it looks up the id through the present
    // index. Example: the current speaker, id 2 of {1, 2, 3}, was removed, so the live id is 0 and
    // rowOf gives -1; the id passed in, 2, then makes row 1 current again.
    const quint64 live = this->currentId();
    auto rowOf = [&state](quint64 id) { return id == 0 ? -1 : int(state.ids.indexOf(id)); };
    const int current = rowOf(live) >= 0 ? rowOf(live) : rowOf(currentId);
    if (state.ids == m_ids) {
        // The same rows in the same order: their cells change, the table keeps its selection.
        m_rows = state.rows;
        if (!m_rows.isEmpty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnTotal - 1));
        setCurrentRow(current);
        return;
    }
    beginResetModel();
    m_rows = state.rows;
    m_ids = state.ids;
    // Set inside the reset, so that views reading the model afterwards find the marker in place.
    // The signal below goes out even when the number is the same, as another speaker may now stand
    // in that row.
    m_current = current;
    endResetModel();
    emit currentRowChanged(m_current);
}

void AgendaModel::setAgendaRows(const QList<AgendaRow>& rows) {
    const Change change(this, tr("opening of the agenda"));
    beginResetModel();
    m_rows = rows;
    // Fresh ids make these rows new speakers, even where their contents equal the old ones.
    m_ids = newIds(rows.size());
    m_current = -1;
    endResetModel();
    emit currentRowChanged(m_current);
}

void AgendaModel::insertAgendaRows(int position, const QList<AgendaRow>& rows) {
    if (rows.isEmpty())
        return;
    const Change change(this, tr("paste"));
    position = qBound(0, position, int(m_rows.size()));
    beginInsertRows(QModelIndex(), position, position + int(rows.size()) - 1);
    const QList<quint64> ids = newIds(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        m_rows.insert(position + i, rows[i]);
        m_ids.insert(position + i, ids[i]);
    }
    endInsertRows();
    // A current row at or after the insertion point has been pushed down. With row 2 current,
    // three rows inserted at 2 make it row 5.
    if (m_current >= position)
        setCurrentRow(m_current + int(rows.size()));
}

// A row out of range counts as none. Both the old and the new row are announced, because the bold
// font and the header marker are worked out from m_current when a view asks for them.
void AgendaModel::setCurrentRow(int row) {
    if (row < -1 || row >= rowCount())
        row = -1;
    if (row == m_current)
        return;
    const int before = m_current;
    m_current = row;
    for (int changed : {before, row}) {
        // The old index may be past the end when removeRows calls this: with five rows and row 4
        // current, removing rows 1 and 2 leaves three rows, so 4 is skipped and row 2 is
        // announced.
        if (changed < 0 || changed >= rowCount())
            continue;
        emitRowChanged(changed);
        emit headerDataChanged(Qt::Vertical, changed, changed);
    }
    emit currentRowChanged(m_current);
}

void AgendaModel::setTiming(int row, const AgendaTiming& timing) {
    if (row < 0 || row >= rowCount())
        return;
    const Change change(this, tr("recorded time"), Joining::Timing);
    m_rows[row].timing = timing;
    emitRowChanged(row, TimeColumn, QualifiedColumn);
}

void AgendaModel::setName(int row, const QString& name) {
    if (row < 0 || row >= rowCount() || m_rows[row].name == name)
        return;
    const Change change(this, tr("name given at the prompt"), Joining::PromptName);
    m_rows[row].name = name;
    emitRowChanged(row, NameColumn, NameColumn);
}

// Whether a speech qualifies is worked out on display and not stored, so new rules judge the
// recorded times again without touching a row or the undo stack.
void AgendaModel::setRules(const MeetingRules& rules) {
    if (rules == m_rules)
        return;
    m_rules = rules;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, QualifiedColumn), index(rowCount() - 1, QualifiedColumn));
}

int AgendaModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AgendaModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnTotal;
}

QString AgendaModel::timeText(const AgendaTiming& timing) const {
    const QString clock = elapsedClockText(timing.seconds);
    if (timing.correctionSeconds == 0)
        return clock;
    // The minus sign of the correction buttons, not a hyphen.
    const QString amount = timing.correctionSeconds > 0
                               ? u'+' + QString::number(timing.correctionSeconds)
                               : u'\u2212' + QString::number(-timing.correctionSeconds);
    return tr("%1 (%2 s)", "a time and the corrections made to the clock").arg(clock, amount);
}

// The stored signal is a fixed English word and only its display is translated; any other text,
// the empty one included, shows as none.
QString AgendaModel::signalText(const QString& signal) const {
    if (signal == QLatin1String("green"))
        return tr("green");
    if (signal == QLatin1String("yellow"))
        return tr("yellow");
    if (signal == QLatin1String("red"))
        return tr("red");
    return tr("none");
}

// The limits are those kept with the recorded time, not the row's range, so editing the range
// after the speech leaves the verdict alone. The "no grace below" mark is read from the row, so
// changing it can alter the verdict.
QString AgendaModel::qualifiedText(const AgendaRow& row) const {
    if (!m_rules.contest || !row.timing)
        return QString();
    const AgendaTiming& t = *row.timing;
    return qualifies(t.seconds, t.minSeconds, t.maxSeconds, m_rules.graceSeconds, row.noGraceBelow)
               ? tr("yes")
               : tr("no");
}

QVariant AgendaModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const AgendaRow& row = m_rows[index.row()];
    if (role == Qt::FontRole && index.row() == m_current) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::CheckStateRole && index.column() == NoGraceColumn)
        return row.noGraceBelow ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    switch (index.column()) {
    case NameColumn:
        return row.name;
    case RoleColumn:
        return row.role;
    case RangeColumn:
        return row.range ? agendaRangeText(*row.range) : QString();
    case TimeColumn:
        return row.timing ? timeText(*row.timing) : QString();
    case SignalColumn:
        return row.timing ? signalText(row.timing->lastSignal) : QString();
    case QualifiedColumn:
        return qualifiedText(row);
    case PlannedColumn:
        return row.plannedStart ? writeTimeOfDay(*row.plannedStart) : QString();
    default:
        return QVariant();
    }
}

QVariant AgendaModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section == m_current ? currentMarker() : QString::number(section + 1);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case RoleColumn:
        return tr("Role");
    case RangeColumn:
        return tr("Range");
    case NoGraceColumn:
        return tr("No grace below");
    case TimeColumn:
        return tr("Time");
    case SignalColumn:
        return tr("Signal");
    case QualifiedColumn:
        return tr("Qualified");
    case PlannedColumn:
        return tr("Planned", "the planned start of a speech, a time of day");
    default:
        return QVariant();
    }
}

Qt::ItemFlags AgendaModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return flags;
    switch (index.column()) {
    case NameColumn:
    case RoleColumn:
    case RangeColumn:
    case PlannedColumn:
        return flags | Qt::ItemIsEditable;
    case NoGraceColumn:
        return flags | Qt::ItemIsUserCheckable;
    default:
        return flags;
    }
}

bool AgendaModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (index.column() == NoGraceColumn && role == Qt::CheckStateRole) {
        const Change change(this, tr("change of \"no grace below\""));
        return setNoGraceBelow(index.row(), value.toInt() == Qt::Checked);
    }
    if (role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    if (index.column() == PlannedColumn)
        return setPlannedStart(index.row(), text);
    // Indexed by column number, so the order must follow NameColumn, RoleColumn and RangeColumn, 0
    // to 2. The check below keeps later columns from reading past the end.
    const QString names[] = {tr("edit of name"), tr("edit of role"), tr("edit of range")};
    if (index.column() > RangeColumn)
        return false;
    const Change change(this, names[index.column()]);
    // Taken after the change's copy of the rows, which the row's detaching leaves as it was.
    AgendaRow& row = m_rows[index.row()];
    switch (index.column()) {
    case NameColumn:
        row.name = text;
        break;
    case RoleColumn: {
        row.role = text;
        // A row that joins a role takes the role's mark.
        for (const AgendaRow& other : std::as_const(m_rows))
            if (&other != &row && sameRole(other.role, text)) {
                // The first other row with the role decides. The loop reads through std::as_const
                // so that it cannot detach the list, which would leave the row reference and the
                // address comparison pointing at old data. A blank role matches nothing, and the
                // row keeps its mark.
                row.noGraceBelow = other.noGraceBelow;
                break;
            }
        // Reaches as far as the qualification column, since the mark may have changed with the
        // role.
        emitRowChanged(index.row(), RoleColumn, QualifiedColumn);
        return true;
    }
    case RangeColumn: {
        if (text.trimmed().isEmpty()) {
            row.range.reset();
            break;
        }
        const std::optional<AgendaRange> range = parseAgendaRange(text);
        if (!range) {
            emit rangeRefused(text);
            return false;
        }
        row.range = range;
        break;
    }
    default:
        return false;
    }
    emitRowChanged(index.row(), index.column(), index.column());
    return true;
}

// Blank text clears the planned start. Refused and unchanged values return before a Change is
// opened; the row number must already be valid, as setData has checked.
bool AgendaModel::setPlannedStart(int row, const QString& text) {
    std::optional<QTime> planned;
    if (!text.trimmed().isEmpty()) {
        planned = readTimeOfDay(text);
        if (!planned) {
            emit plannedStartRefused(text);
            return false;
        }
    }
    if (planned == m_rows[row].plannedStart)
        return true;
    const Change change(this, tr("edit of planned start"));
    m_rows[row].plannedStart = planned;
    emitRowChanged(row, PlannedColumn, PlannedColumn);
    return true;
}

// Relies on the caller's Change, so that marking several rows is undone in one step.
bool AgendaModel::setNoGraceBelow(int changed, bool noGraceBelow) {
    // The mark belongs to the role: every row of it takes the change.
    const QString role = m_rows[changed].role;
    for (int i = 0; i < rowCount(); ++i) {
        // The changed row is let through by its number, because sameRole is false for a blank role
        // even against itself.
        if (i != changed && !sameRole(m_rows[i].role, role))
            continue;
        if (m_rows[i].noGraceBelow == noGraceBelow)
            continue;
        m_rows[i].noGraceBelow = noGraceBelow;
        emitRowChanged(i, NoGraceColumn, QualifiedColumn);
    }
    return true;
}

bool AgendaModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    // The outer Change names the step, so the "paste" opened by insertAgendaRows adds none.
    const Change change(this, tr("new row"));
    insertAgendaRows(row, QList<AgendaRow>(count));
    return true;
}

bool AgendaModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    const Change change(this, tr("removal of row"));
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.remove(row, count);
    m_ids.remove(row, count);
    endRemoveRows();
    if (m_current >= row + count)
        setCurrentRow(m_current - count);
    else if (m_current >= row) {
        // The current speaker's own row is gone, so no row is current, rather than the one that
        // slid into its place.
        m_current = -1;
        emit currentRowChanged(m_current);
    }
    return true;
}

bool AgendaModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                           const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count < 1 || sourceRow < 0 ||
        sourceRow + count > rowCount() || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // Moving a block to its own place, or into itself, is no move.
    if (destinationChild >= sourceRow && destinationChild <= sourceRow + count)
        return false;
    const Change change(this, tr("move of row"));
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow + count - 1, QModelIndex(), destinationChild))
        return false;
    const QList<AgendaRow> moved = m_rows.mid(sourceRow, count);
    const QList<quint64> movedIds = m_ids.mid(sourceRow, count);
    m_rows.remove(sourceRow, count);
    m_ids.remove(sourceRow, count);
    // The destination is counted before the block is taken out. Moving rows 1 and 2 of A B C D E
    // to 4 leaves A D E and inserts at 4 - 2 = 2, giving A D B C E.
    const int insertAt = destinationChild > sourceRow ? destinationChild - count : destinationChild;
    for (int i = 0; i < count; ++i) {
        m_rows.insert(insertAt + i, moved[i]);
        m_ids.insert(insertAt + i, movedIds[i]);
    }
    // The current speaker stays the same speaker.
    int current = m_current;
    if (current >= sourceRow && current < sourceRow + count)
        current = insertAt + (current - sourceRow);
    else if (destinationChild > sourceRow && current >= sourceRow + count && current < destinationChild)
        current -= count;
    else if (destinationChild < sourceRow && current >= destinationChild && current < sourceRow)
        current += count;
    // In that example a current D, row 3, lies between the block and its destination and drops by
    // 2 to row 1. The index is stored before endMoveRows, so views that respond to the move see
    // the right speaker.
    const int before = m_current;
    m_current = current;
    endMoveRows();
    if (before != m_current) {
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        emit currentRowChanged(m_current);
    }
    return true;
}

void AgendaModel::emitRowChanged(int row, int firstColumn, int lastColumn) {
    emit dataChanged(index(row, firstColumn), index(row, lastColumn));
}
