/*
 * Runs the agenda window, which ties the rows of the agenda's model to the main window's timer.
 * Calling the next speaker makes a row current, selects its range on the timer and offers its
 * name; at Stop the timer's signals bring the measured speech, then the confirmed name, back to
 * the current row. Changes to the rows reach the buttons and the plan line through the model's
 * signals. m_unsavedTimes is set where times arrive or may have come back by undo, and cleared by
 * saving, exporting or opening; opening asks first while it is set. m_runStartedAt keeps a run's
 * start for the plan until the current row changes.
 */
#include "agenda/agenda_window.h"

#include "TimerUnit_2_1/overtime_signal.h"
#include "TimerUnit_2_1/speech_ranges.h"
#include "TimerUnit_2_1/timer_surface.h"
#include "agenda/agenda_file.h"
#include "agenda/agenda_model.h"
#include "agenda/agenda_placement.h"
#include "agenda/agenda_range.h"
#include "agenda/agenda_table.h"
#include "agenda/meeting_plan.h"
#include "agenda/time_of_day.h"
#include "platform/ansi_codec.h"
#include "platform/clock.h"
#include "platform/clock_digits.h"
#include "platform/error_box.h"
#include "platform/feature_window.h"
#include "platform/file_dialog_start.h"
#include "platform/left_to_right_delegate.h"
#include "platform/left_to_right_run.h"
#include "platform/modal_window.h"
#include "platform/screen_room.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// How many of a file's unreadable lines the message lists; the rest are counted.
constexpr int problemsListed = 20;
// A line's text in that list is cut after so many characters.
constexpr int problemTextShown = 100;
// How many unreadable lines of a paste the status line names; the rest are counted, so that a
// paste of a great many bad lines leaves a status that can still be laid out at once.
constexpr int problemsInStatus = 3;

// A preset takes its minutes from the range table, not from the AgendaRange, so the id and the
// minutes handed to the timer agree. An index at or beyond manualRangeId is not looked up and goes
// the manual way with the range's own minutes, as -1 does: {-1, 3, 4} becomes the manual id with 3
// and 4.
TimerRange timerRange(const AgendaRange& range) {
    TimerRange timer;
    if (range.isPreset() && range.presetIndex < manualRangeId) {
        timer.id = range.presetIndex;
        timer.minMinutes = presetRanges[size_t(range.presetIndex)].minMinutes;
        timer.maxMinutes = presetRanges[size_t(range.presetIndex)].maxMinutes;
    } else {
        timer.id = manualRangeId;
        timer.minMinutes = range.minMinutes;
        timer.maxMinutes = range.maxMinutes;
    }
    return timer;
}

// Made without a parent: the window comes to own the button when its layout takes it in.
QPushButton* button(const QString& objectName, const QString& text) {
    auto* b = new QPushButton(text);
    b->setObjectName(objectName);
    // Enter in the table ends an edit; it presses no button.
    b->setAutoDefault(false);
    return b;
}

// A button that shows an undo action's text ("Undo edit of name") and works it.
QToolButton* undoButton(QAction* action) {
    auto* b = new QToolButton;
    b->setObjectName(action->objectName());
    // The default action gives the button its text and its enabled state and keeps both in step,
    // so the renaming done in setUpUndo shows here too.
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// Centres a file dialog on the screen as the program's modal windows are: Qt centres it over the
// agenda, which may stand low beside the main window, and on a 720-pixel screen it ran off the
// bottom.
class CentredOnScreen : public QObject {
public:
    using QObject::QObject;
    // Places the dialog as it is shown, then passes the event on so that the dialog still handles
    // it. The casts hold because chooseFile installs the filter on a QFileDialog and the event's
    // type has just been checked.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            placeModalWindow(static_cast<QWidget*>(watched), static_cast<QShowEvent*>(event));
        return QObject::eventFilter(watched, event);
    }
};

// Zero has no sign. 5 reads "+5" and -5 reads "−5" with U+2212; the number is negated first, or
// QString::number would add a hyphen of its own after the sign.
QString signedSeconds(int seconds) {
    return seconds > 0   ? u'+' + QString::number(seconds)
           : seconds < 0 ? u'\u2212' + QString::number(-seconds)
                         : QStringLiteral("0");
}

} // namespace

AgendaWindow::AgendaWindow(TimerSurface* timer, OvertimeSignal* overtime)
    : QDialog(timer->window())
    , m_timer(timer)
    , m_overtime(overtime)
    , m_model(new AgendaModel(this))
    , m_table(new AgendaTable)
    , m_next(button(QStringLiteral("nextSpeaker"), tr("&Next speaker")))
    , m_add(button(QStringLiteral("addRow"), tr("&Add")))
    , m_remove(button(QStringLiteral("removeRow"), tr("&Remove")))
    , m_up(button(QStringLiteral("moveUp"), tr("&Up")))
    , m_down(button(QStringLiteral("moveDown"), tr("Do&wn")))
    , m_paste(button(QStringLiteral("paste"), tr("&Paste")))
    , m_open(button(QStringLiteral("open"), tr("&Open…")))
    , m_save(button(QStringLiteral("save"), tr("&Save…")))
    , m_export(button(QStringLiteral("export"), tr("&Export…")))
    , m_contest(new QCheckBox(tr("&Contest rules")))
    , m_grace(new QSpinBox)
    // A minus sign (U+2212) written as itself: lupdate reads "\u22125" as five hex digits.
    , m_clockBack(button(QStringLiteral("clockBack"), tr("−5 s")))
    , m_clockForward(button(QStringLiteral("clockForward"), tr("+5 s")))
    , m_status(new QLabel)
    , m_plan(new QLabel) {
    setObjectName(QStringLiteral("AgendaWindow"));
    setWindowTitle(tr("Lecternlamp agenda"));
    setUpFeatureWindow(this);

    m_table->setObjectName(QStringLiteral("table"));
    // Gives the table its selection model, which the connections below and selectedRow use, so it
    // has to come before them.
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(false);
    // Each column as wide as its header or the widest text it usually holds, measured once: sizing
    // to the contents would measure every row of a long agenda at each change. The name takes
    // what is left.
    const QFontMetrics metrics = m_table->fontMetrics();
    // An empty text leaves a column at its header's width. The name column is not listed because
    // it stretches; the window's width further down allows for it with a usual name instead.
    const std::pair<int, QString> usual[] = {
        {AgendaModel::RoleColumn, tr("Table Topics")},
        {AgendaModel::RangeColumn, QStringLiteral("05 - 07 minutes")},
        {AgendaModel::NoGraceColumn, QString()},
        {AgendaModel::TimeColumn, QStringLiteral("06 : 48 (+10 s)")},
        {AgendaModel::SignalColumn, QStringLiteral("yellow")},
        {AgendaModel::QualifiedColumn, QString()},
        {AgendaModel::PlannedColumn, QStringLiteral("19:30:00")},
    };
    for (const auto& [column, text] : usual) {
        const QString header = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // The wider of the two plus three average characters of margin: a header of 40 pixels, a
        // text of 90 and an average character of 7 give 90 + 21 = 111.
        m_table->setColumnWidth(column,
                                qMax(metrics.horizontalAdvance(header), metrics.horizontalAdvance(text)) +
                                    metrics.averageCharWidth() * 3);
    }
    m_table->horizontalHeader()->setSectionResizeMode(AgendaModel::NameColumn, QHeaderView::Stretch);
    // Times and ranges read as the clock does in a right-to-left language.
    auto* leftToRight = new LeftToRightDelegate(m_table);
    // A view does not own its delegates: the table, as this one's parent, keeps it alive for both
    // columns.
    m_table->setItemDelegateForColumn(AgendaModel::RangeColumn, leftToRight);
    m_table->setItemDelegateForColumn(AgendaModel::TimeColumn, leftToRight);
    m_table->setAccessibleName(tr("Agenda"));

    m_next->setToolTip(tr("Makes the next row the speaker's and selects its range (F8)"));
    m_paste->setToolTip(tr("Inserts rows copied from a spreadsheet after the selected row (Ctrl+V)"));
    m_contest->setObjectName(QStringLiteral("contestRules"));
    m_grace->setObjectName(QStringLiteral("grace"));
    // Set before followRules fills the box, since a spin box clamps a value to the range it has at
    // that moment.
    m_grace->setRange(0, MeetingRules::maxGraceSeconds);
    m_grace->setSuffix(tr(" s"));
    m_grace->setAccessibleName(tr("Grace"));
    useClockDigits(m_grace);
    // The sign before the number, as the time column writes a correction.
    showLeftToRight(m_clockBack);
    showLeftToRight(m_clockForward);
    // The keys as the program's keymap binds them (keys/program_keys.h).
    m_clockBack->setToolTip(tr("Moves the running clock back by 5 seconds (Ctrl+Down)"));
    m_clockForward->setToolTip(tr("Moves the running clock forward by 5 seconds (Ctrl+Up)"));
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_plan->setObjectName(QStringLiteral("plan"));
    m_plan->setWordWrap(true);
    m_plan->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_plan->setAccessibleName(tr("Plan"));

    // Makes m_undo and m_redo, which undoButton reads below; the buttons cannot be made before it
    // has run.
    setUpUndo();

    auto* rowButtons = new QHBoxLayout;
    for (QPushButton* b : {m_add, m_remove, m_up, m_down, m_paste})
        rowButtons->addWidget(b);
    rowButtons->addStretch(1);
    for (QPushButton* b : {m_open, m_save, m_export})
        rowButtons->addWidget(b);

    auto* graceLabel = new QLabel(tr("&Grace:"));
    graceLabel->setBuddy(m_grace);
    auto* rulesRow = new QHBoxLayout;
    rulesRow->addWidget(m_contest);
    rulesRow->addSpacing(fontMetrics().averageCharWidth() * 2);
    rulesRow->addWidget(graceLabel);
    rulesRow->addWidget(m_grace);
    rulesRow->addStretch(1);
    rulesRow->addWidget(new QLabel(tr("Clock:")));
    rulesRow->addWidget(m_clockBack);
    rulesRow->addWidget(m_clockForward);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(undoButton(m_undo));
    bottom->addWidget(undoButton(m_redo));
    bottom->addWidget(m_next);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(rowButtons);
    layout->addLayout(rulesRow);
    layout->addWidget(m_plan);
    layout->addLayout(bottom);
    // As wide as its rows of buttons and its table's columns with room for a usual name, by the
    // sizes their texts and controls ask for in this language, and as high as two dozen lines of
    // text; never larger than the screen it opens on leaves it.
    int tableWidth = 2 * m_table->frameWidth() + m_table->verticalHeader()->sizeHint().width() +
                     m_table->verticalScrollBar()->sizeHint().width() +
                     metrics.horizontalAdvance(QStringLiteral("Alexandra Montgomery-Smith"));
    // The qualified column counts as nothing, since followRules hides it outside contest rules;
    // when it is shown, the stretching name column gives up the room.
    for (const auto& [column, text] : usual)
        tableWidth += column == AgendaModel::QualifiedColumn ? 0 : m_table->columnWidth(column);
    // Asked for once the layout holds all its rows, as the hint covers just what has been added so
    // far.
    const QSize controls = layout->sizeHint();
    const QSize wanted(qMax(controls.width(), tableWidth),
                       qMax(controls.height(), fontMetrics().height() * 24));
    resize(clientSizeOnScreen(this, wanted));

    // Filled before their change signals are connected.
    followRules(m_overtime->rules());
    followRunning(m_timer->isRunning());

    connect(m_next, &QPushButton::clicked, this, &AgendaWindow::nextSpeaker);
    connect(m_add, &QPushButton::clicked, this, &AgendaWindow::addRow);
    connect(m_remove, &QPushButton::clicked, this, &AgendaWindow::removeRow);
    connect(m_up, &QPushButton::clicked, this, [this] { moveRow(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveRow(1); });
    connect(m_paste, &QPushButton::clicked, this, &AgendaWindow::paste);
    connect(m_open, &QPushButton::clicked, this, &AgendaWindow::openAgenda);
    connect(m_save, &QPushButton::clicked, this, &AgendaWindow::saveAgenda);
    connect(m_export, &QPushButton::clicked, this, &AgendaWindow::exportTimedMeeting);
    connect(m_contest, &QCheckBox::toggled, this, &AgendaWindow::takeRules);
    connect(m_grace, &QSpinBox::valueChanged, this, &AgendaWindow::takeRules);
    connect(m_clockBack, &QPushButton::clicked, this,
            [this] { m_timer->correctClock(-clockCorrectionStep); });
    connect(m_clockForward, &QPushButton::clicked, this,
            [this] { m_timer->correctClock(clockCorrectionStep); });

    // Rules changed elsewhere come in here, while takeRules sends this window's own out.
    // followRules blocks the signals of the two controls it fills, so the two directions do not
    // set each other off in a loop.
    connect(m_overtime, &OvertimeSignal::rulesChanged, this, &AgendaWindow::followRules);
    connect(m_timer, &TimerSurface::runningChanged, this, &AgendaWindow::followRunning);
    // Stop brings the speech first and the name confirmed at the prompt after it; both are written
    // to the row that is current at the time.
    connect(m_timer, &TimerSurface::speechTimed, this, &AgendaWindow::takeSpeech);
    connect(m_timer, &TimerSurface::speakerRecorded, this, &AgendaWindow::takeRecordedName);
    connect(m_timer, &TimerSurface::clockCorrected, this, [this](int total) {
        showStatus(tr("Clock corrected: %1 s since Start.").arg(signedSeconds(total)));
    });

    connect(m_model, &AgendaModel::rangeRefused, this, [this](const QString& text) {
        showStatus(
            tr("\"%1\" is not a range: type a preset such as \"05 - 07 minutes\", minutes such as "
               "\"3 - 4\" (a minimum up to 60, a maximum up to 120), or nothing for the main window's range.")
                .arg(text));
    });
    connect(m_model, &AgendaModel::plannedStartRefused, this, [this](const QString& text) {
        showStatus(
            tr("\"%1\" is not a time of day: type a planned start such as \"19:30\", or nothing.").arg(text));
    });
    // The plan follows every change to the rows, and the time of day while a speaker waits.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &AgendaWindow::updatePlan);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &AgendaWindow::updatePlan);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &AgendaWindow::updatePlan);
    connect(m_model, &QAbstractItemModel::modelReset, this, &AgendaWindow::updatePlan);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &AgendaWindow::updatePlan);
    // A new current speaker has not started yet. The start kept from the run before would
    // otherwise be taken as theirs, so it is cleared before the plan is worked out again.
    connect(m_model, &AgendaModel::currentRowChanged, this, [this] {
        m_runStartedAt = QDateTime();
        updatePlan();
    });
    // While a speaker is waited for, planText counts from the present moment, so the lateness
    // changes with no signal from the model. The tick brings that in once a second.
    auto* planTicks = new QTimer(this);
    planTicks->setInterval(1000);
    connect(planTicks, &QTimer::timeout, this, &AgendaWindow::updatePlan);
    planTicks->start();
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &AgendaWindow::updateButtons);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &AgendaWindow::updateButtons);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &AgendaWindow::updateButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, &AgendaWindow::updateButtons);
    connect(m_model, &AgendaModel::currentRowChanged, this, &AgendaWindow::updateButtons);
    // This selection model came with setModel above. Another setModel call would give the table a
    // new one, and this connection would stay with the old.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AgendaWindow::updateButtons);

    auto* pasteKey = new QShortcut(QKeySequence::Paste, m_table);
    // Works while the table itself has the focus. A cell's editor is a child widget with a focus
    // of its own, so it keeps Ctrl+V for its text.
    pasteKey->setContext(Qt::WidgetShortcut);
    connect(pasteKey, &QShortcut::activated, this, &AgendaWindow::paste);
    // None of the signals connected above has told the buttons and the plan line their first
    // state, so it is worked out here.
    updateButtons();
    updatePlan();
}

AgendaWindow::~AgendaWindow() {
    // A cell's editor, closed as the window's children go, still hands its text to the model, and
    // the table's selection empties: none of the window, half gone by then, may hear of it.
    m_model->disconnect(this);
    // The stack's text signals run lambdas that write to m_undo and m_redo, which are children of
    // the window and go with it.
    m_model->undoStack()->disconnect(this);
    m_table->selectionModel()->disconnect(this);
}

void AgendaWindow::setUpUndo() {
    QUndoStack* steps = m_model->undoStack();
    m_undo = new QAction(this);
    m_undo->setObjectName(QStringLiteral("undo"));
    m_undo->setShortcuts(QKeySequence::Undo);
    m_redo = new QAction(this);
    m_redo->setObjectName(QStringLiteral("redo"));
    // Ctrl+Shift+Z as on Linux desktops and Ctrl+Y as Windows users expect, on every system.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Added where the platform's own bindings lack them, so that no key stands in the list twice.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(key))
            redoKeys.append(key);
    m_redo->setShortcuts(redoKeys);
    for (QAction* action : {m_undo, m_redo}) {
        // A cell being edited keeps Ctrl+Z for its own text: the editor claims the key first.
        action->setShortcutContext(Qt::WindowShortcut);
        // An action's shortcut works through the widgets the action is added to. Added to the
        // window, it answers wherever in the window the focus is, not just on the button.
        addAction(action);
    }
    // The stack reports an empty text when there is nothing to undo, which leaves the plain
    // "Undo"; a step named "edit of name" gives "Undo edit of name".
    auto nameUndo = [this](const QString& step) {
        m_undo->setText(step.isEmpty() ? tr("Undo")
                                       : tr("Undo %1", "what is undone, such as \"edit of name\"").arg(step));
    };
    auto nameRedo = [this](const QString& step) {
        m_redo->setText(step.isEmpty() ? tr("Redo")
                                       : tr("Redo %1", "what is redone, such as \"edit of name\"").arg(step));
    };
    // The stack's signals tell of later changes, so the texts and states it has now are read once
    // by hand.
    nameUndo(steps->undoText());
    nameRedo(steps->redoText());
    m_undo->setEnabled(steps->canUndo());
    m_redo->setEnabled(steps->canRedo());
    connect(steps, &QUndoStack::undoTextChanged, this, nameUndo);
    connect(steps, &QUndoStack::redoTextChanged, this, nameRedo);
    connect(steps, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(steps, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    // Goes through a lambda and not straight to the stack's undo, because followUndo has to look
    // at the rows after they have been put back.
    connect(m_undo, &QAction::triggered, this, [this, steps] {
        steps->undo();
        followUndo();
    });
    connect(m_redo, &QAction::triggered, this, [this, steps] {
        steps->redo();
        followUndo();
    });
}

// Sets the flag when a row has a time and otherwise leaves it as it was. A time that has already
// been saved counts too; at worst mayReplaceRows asks once more than it needs to.
void AgendaWindow::followUndo() {
    // Times brought back may be lost by the next opening as well as those just taken.
    for (const AgendaRow& row : m_model->agendaRows())
        if (row.timing)
            m_unsavedTimes = true;
    updateButtons();
}

QString AgendaWindow::statusText() const {
    return m_status->text();
}

void AgendaWindow::showEvent(QShowEvent* event) {
    // Beside the main window at the first showing; afterwards back where the timer left it.
    if (!event->spontaneous()) {
        // m_placed tells the first showing from later ones. m_leftAt is filled by hideEvent, so it
        // is valid from the first closing on. A spontaneous show, such as a restore from the
        // taskbar, comes from the window system and moves nothing.
        if (!m_placed)
            placeAgenda(this, m_timer);
        else if (m_leftAt.isValid())
            setGeometry(m_leftAt);
        m_placed = true;
    }
    // Comes after the placing: QDialog centres itself over its parent at this point unless it has
    // already been given a position.
    QDialog::showEvent(event);
}

void AgendaWindow::hideEvent(QHideEvent* event) {
    // A spontaneous hide, such as minimising, is not a closing, so the place is taken down just
    // when the program hides the window.
    if (!event->spontaneous())
        m_leftAt = geometry();
    QDialog::hideEvent(event);
}

// Builds the plan line from the rows, the current row and one moment: the start of the current
// speaker. That is the start recorded with the row's time if it has one, else the start of the run
// under way, else now, since a speaker still waiting can start no earlier. The result is empty
// when the plan has neither a lateness nor a planned end.
QString AgendaWindow::planText() const {
    const int current = m_model->currentRow();
    QDateTime startedAt = Clock::current().localNow();
    if (current >= 0) {
        const AgendaRow& row = m_model->agendaRows().at(current);
        if (row.timing && row.timing->startedAt.isValid())
            startedAt = row.timing->startedAt.toLocalTime();
        else if (m_runStartedAt.isValid())
            startedAt = m_runStartedAt;
    }
    const MeetingPlan plan = meetingPlan(m_model->agendaRows(), current, startedAt);
    QStringList parts;
    // Positive is behind plan and negative ahead. The amount is written without its sign, as the
    // sentence around it tells the direction.
    if (plan.lateSeconds) {
        const int late = *plan.lateSeconds;
        const int seconds = qAbs(late);
        // Whole minutes drop the seconds and less than a minute drops the minutes: 135 gives "2
        // min 15 s", 120 gives "2 min" and 45 gives "45 s". A lateness of -45 then reads "45 s
        // ahead of plan."
        const QString amount = seconds >= 60 && seconds % 60 != 0
                                   ? tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60)
                               : seconds >= 60 ? tr("%1 min").arg(seconds / 60)
                                               : tr("%1 s").arg(seconds);
        parts << (late > 0   ? tr("%1 behind plan.").arg(amount)
                  : late < 0 ? tr("%1 ahead of plan.").arg(amount)
                             : tr("On plan."));
    }
    // Here projectedEnd is read on the strength of plannedEnd alone, so meetingPlan has to set the
    // two together.
    if (plan.plannedEnd)
        parts << tr("Planned end %1, expected end %2.")
                     .arg(writeTimeOfDay(*plan.plannedEnd), writeTimeOfDay(*plan.projectedEnd));
    return parts.join(u' ');
}

// Runs at each tick as well as at each change to the rows, so the label and its description are
// written just when the text differs.
void AgendaWindow::updatePlan() {
    const QString text = planText();
    if (m_plan->text() != text) {
        m_plan->setText(text);
        // Its name says what the line is ("Plan"); a screen reader reads the line from here.
        m_plan->setAccessibleDescription(text);
    }
    // An empty plan hides the line, so it takes no room in the layout.
    m_plan->setVisible(!text.isEmpty());
}

void AgendaWindow::showStatus(const QString& text) {
    m_status->setText(text);
}

void AgendaWindow::nextSpeaker() {
    // The button is disabled in these cases, but AgendaSwitch calls this for F8 too, even with the
    // window closed, so the checks are made again. Changing speaker during a run would put the
    // time at Stop on the wrong row.
    if (m_timer->isRunning())
        return;
    // A name being typed is the name offered.
    if (m_table->isEditing())
        m_table->setFocus();
    // Taking the focus from the cell's editor above has it hand over its text, so the row read
    // below has the new name. With no current speaker currentRow is -1, and the first call goes to
    // row 0.
    const int next = m_model->currentRow() + 1;
    if (next >= m_model->rowCount())
        return;
    m_model->setCurrentRow(next);
    selectRow(next);
    const AgendaRow& row = m_model->agendaRows().at(next);
    // A refused range is reported and no more: the row stays current and its name is still
    // offered, so the speech can be timed on the range the main window has.
    if (row.range && !m_timer->selectRange(timerRange(*row.range)))
        showStatus(tr("The range of %1 could not be selected on the main window.").arg(row.name));
    else if (row.range)
        showStatus(tr("Next: %1, %2.").arg(row.name, agendaRangeText(*row.range)));
    else
        showStatus(tr("Next: %1, on the range the main window shows.").arg(row.name));
    m_timer->offerSpeakerName(row.name);
}

// Copies what the timer measured into the current row. A speech timed with no current speaker
// belongs to no row and is left out of the agenda.
void AgendaWindow::takeSpeech(const TimedSpeech& speech) {
    const int row = m_model->currentRow();
    if (row < 0)
        return;
    AgendaTiming timing;
    timing.seconds = speech.seconds;
    timing.lastSignal = signalName(speech.lastSignal);
    timing.correctionSeconds = speech.correctionSeconds;
    timing.minSeconds = speech.minSeconds;
    timing.maxSeconds = speech.maxSeconds;
    timing.startedAt = speech.startedAt;
    m_model->setTiming(row, timing);
    // From here on mayReplaceRows asks before another agenda takes the place of these rows.
    m_unsavedTimes = true;
    // The prompt opens next: it offers the name as the row has it now, edited or not.
    m_timer->offerSpeakerName(m_model->agendaRows().at(row).name);
}

// The name goes to the current row, where takeSpeech has put the time. The undo stack can join a
// time and the name after it into one step, so a single undo takes both back.
void AgendaWindow::takeRecordedName(const QString& name) {
    m_model->setName(m_model->currentRow(), name);
}

// Keeps the first start since the current row changed: a clock started at 19:30, stopped and
// started again at 19:32 for the same speaker leaves 19:30 here. A stop does not clear it; the
// change of current row does.
void AgendaWindow::followRunning(bool running) {
    if (running && !m_runStartedAt.isValid())
        m_runStartedAt = Clock::current().localNow();
    // A correction moves a running clock, so its buttons are off while the clock stands.
    m_clockBack->setEnabled(running);
    m_clockForward->setEnabled(running);
    updateButtons();
}

void AgendaWindow::followRules(const MeetingRules& rules) {
    {
        // Without the blockers, setChecked would run takeRules while the grace box still holds the
        // old value, and that mixture would be sent back to m_overtime as the new rules.
        const QSignalBlocker contestBlocker(m_contest);
        const QSignalBlocker graceBlocker(m_grace);
        m_contest->setChecked(rules.contest);
        m_grace->setValue(rules.graceSeconds);
    }
    m_model->setRules(rules);
    // Whether a speech qualified is a matter of contest rules, so the column is shown under them
    // alone.
    m_table->setColumnHidden(AgendaModel::QualifiedColumn, !rules.contest);
}

// Reads both controls whichever of them changed, as the rules are set as a whole. followRules is
// called here directly and does not wait for rulesChanged; should it run twice, it sets the same
// values again.
void AgendaWindow::takeRules() {
    MeetingRules rules;
    rules.contest = m_contest->isChecked();
    rules.graceSeconds = m_grace->value();
    m_overtime->setRules(rules);
    followRules(rules);
}

void AgendaWindow::updateButtons() {
    const int current = m_model->currentRow();
    // With no current speaker, current + 1 is 0, so a single row is enough to enable the button;
    // on the last row there is no one left to call.
    m_next->setEnabled(!m_timer->isRunning() && current + 1 < m_model->rowCount());
    const int selected = selectedRow();
    m_remove->setEnabled(selected >= 0);
    // In a table of three rows, row 0 can go down but not up, and row 2 up but not down, since 2 +
    // 1 is not below 3. With nothing selected, selected is -1 and all three buttons are off.
    m_up->setEnabled(selected > 0);
    m_down->setEnabled(selected >= 0 && selected + 1 < m_model->rowCount());
}

// The table allows a single selected row, so the first in the list is the one; -1 stands for none,
// and the callers test for it.
int AgendaWindow::selectedRow() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void AgendaWindow::selectRow(int row) {
    // A row out of range, -1 included, clears the selection. removeRow counts on this when it has
    // taken the last row away.
    if (row < 0 || row >= m_model->rowCount()) {
        m_table->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row, AgendaModel::NameColumn);
    // The current index is where the keyboard works from, so it moves along with the selection.
    m_table->setCurrentIndex(index);
    m_table->selectRow(row);
    m_table->scrollTo(index);
}

void AgendaWindow::addRow() {
    const int selected = selectedRow();
    // After the selected row, or at the end when none is selected; in an empty agenda that is row
    // 0.
    const int at = selected >= 0 ? selected + 1 : m_model->rowCount();
    m_model->insertRows(at, 1);
    selectRow(at);
    // Opens the name for typing at once. The row is in the model by then, so it stays even if the
    // edit is given up.
    m_table->edit(m_model->index(at, AgendaModel::NameColumn));
}

void AgendaWindow::removeRow() {
    const int selected = selectedRow();
    if (selected < 0)
        return;
    m_model->removeRows(selected, 1);
    // The row that moved up into the gap is selected, or the new last one: removing row 2 of three
    // gives min(2, 1) = 1. Removing the sole row gives min(0, -1) = -1, which clears the
    // selection.
    selectRow(qMin(selected, m_model->rowCount() - 1));
}

void AgendaWindow::moveRow(int by) {
    const int selected = selectedRow();
    // Where the row ends up, which differs from the place given to moveRows when it goes down: row
    // 1 moved down ends at 2 but goes before row 3, while moved up it ends at 0 and goes before
    // row 0.
    const int to = selected + by;
    if (selected < 0 || to < 0 || to >= m_model->rowCount())
        return;
    // moveRows takes the place before which the row goes.
    m_model->moveRows(QModelIndex(), selected, 1, QModelIndex(), by < 0 ? to : to + 1);
    selectRow(to);
}

void AgendaWindow::paste() {
    const AgendaRead read = readAgendaText(QGuiApplication::clipboard()->text());
    // An error means that the text as a whole could not be taken, so no row is changed. Single bad
    // lines are listed in problems instead, and the rows of the others are still inserted.
    if (read.error) {
        showStatus(*read.error);
        return;
    }
    const int selected = selectedRow();
    const int at = selected >= 0 ? selected + 1 : m_model->rowCount();
    m_model->insertAgendaRows(at, read.rows);
    const int count = int(read.rows.size());
    QString status = tr("%n row(s) pasted.", nullptr, count);
    // first() must not be asked for more than the list holds, hence the qMin. The line number and
    // the reason go in through one arg call, so a "%1" inside the reason is not taken for a place
    // to fill.
    for (const AgendaProblem& problem :
         read.problems.first(qMin(read.problems.size(), qsizetype(problemsInStatus))))
        status += u' ' + tr("Line %1 not read: %2.").arg(QString::number(problem.line), problem.reason);
    // Five bad lines give three named and 5 - 3 = 2 counted; with fewer than three the difference
    // is negative and nothing is added.
    const qsizetype unnamed = read.problems.size() - problemsInStatus;
    if (unnamed > 0)
        status += u' ' + tr("… and %n more line(s).", nullptr, int(unnamed));
    showStatus(status);
    // The last pasted row is selected, so a further paste follows it: three rows pasted after row
    // 1 go to 2, 3 and 4, and row 4 is selected.
    if (!read.rows.isEmpty())
        selectRow(at + int(read.rows.size()) - 1);
}

// Returns the chosen file's name, or an empty string when the dialog is given up; the callers take
// that as nothing to do.
QString AgendaWindow::chooseFile(const QString& caption, bool saving, const QString& proposed) {
    // Qt's own dialog, as the report's, made for each choice; the folder is remembered through the
    // last file's name for the run only.
    QFileDialog dialog(this, caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The filter is a child of the dialog and goes with it. It has to be installed before exec,
    // which shows the dialog.
    dialog.installEventFilter(new CentredOnScreen(&dialog));
    startFileDialog(dialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Agendas (*.csv *.txt)"), tr("All files (*)")});
    // Added to a name typed without a suffix: "club" becomes "club.csv".
    if (saving)
        dialog.setDefaultSuffix(QStringLiteral("csv"));
    // A proposed name with a path also moves the dialog to that file's folder; a bare one such as
    // "agenda.csv" leaves the folder as it is.
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// True when nothing would be lost or the user agrees to the loss. No is the default button, so a
// hasty Enter keeps the times.
bool AgendaWindow::mayReplaceRows() {
    if (!m_unsavedTimes)
        return true;
    return QMessageBox::question(this, windowTitle(),
                                 tr("The times of this meeting have not been saved or exported. Replace the "
                                    "agenda and lose them?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The file is chosen, read and parsed before anything changes: a failure on the way returns with
// the rows, the flag and m_lastFile as they were.
void AgendaWindow::openAgenda() {
    const QString fileName = chooseFile(tr("Open agenda"), false, m_lastFile);
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        showErrorBox(
            tr("Cannot open \"%1\". %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return;
    }
    // One byte more than an agenda may have tells a file too large from one just large enough.
    const QByteArray bytes = file.read(maxAgendaFileBytes + 1);
    if (bytes.size() > maxAgendaFileBytes) {
        showErrorBox(tr("\"%1\" is larger than %2 MB: it is no agenda")
                         .arg(QDir::toNativeSeparators(fileName))
                         .arg(maxAgendaFileBytes / (1024 * 1024)));
        return;
    }
    const AgendaRead read = readAgenda(bytes, AnsiCodec::system());
    if (read.error) {
        showErrorBox(*read.error);
        return;
    }
    // Asked once the new agenda is known to be readable, so no one has to agree to lose times for
    // a file that then fails.
    if (!mayReplaceRows())
        return;
    const QString shortName = QFileInfo(fileName).fileName();
    {
        // Names the undo step that the message in the undo button shows. The block keeps the
        // Change alive for the setting of the rows and no longer.
        const AgendaModel::Change change(m_model, tr("opening of \"%1\"").arg(shortName));
        m_model->setAgendaRows(read.rows);
    }
    // The rows now come from the file, so there is no unsaved time among them; a time brought back
    // by undo sets the flag again in followUndo.
    m_unsavedTimes = false;
    m_lastFile = fileName;
    showStatus(tr("%n row(s) read from \"%1\".", nullptr, int(read.rows.size())).arg(shortName));
    // The readable rows are in the agenda by now; what follows just tells which lines were left
    // out.
    if (read.problems.isEmpty())
        return;
    QStringList lines;
    for (const AgendaProblem& problem :
         read.problems.first(qMin(read.problems.size(), qsizetype(problemsListed)))) {
        QString text = problem.text;
        if (text.size() > problemTextShown)
            text = text.left(problemTextShown) + u'\u2026';
        // The line's own text is joined on after arg has run, so a "%1" in the file stays as it is
        // written there.
        lines << tr("Line %1: %2").arg(QString::number(problem.line), problem.reason) +
                     QStringLiteral("\n    ") + text;
    }
    // With 25 bad lines, 20 are listed and 5 counted, which keeps the message box within bounds
    // for a file of quite another kind.
    const qsizetype unlisted = read.problems.size() - problemsListed;
    if (unlisted > 0)
        lines << tr("… and %n more line(s).", nullptr, int(unlisted));
    const QString heading =
        tr("%n line(s) of \"%1\" could not be read; the agenda has the rows of the others.", nullptr,
           int(read.problems.size()))
            .arg(shortName);
    QMessageBox box(QMessageBox::Warning, windowTitle(), heading, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("agendaProblems"));
    box.setInformativeText(lines.join(u'\n'));
    box.exec();
}

// QSaveFile writes to a temporary file and puts it in place of the old one at commit, so a failed
// save leaves the old file whole. That does not hold for the direct write allowed below, which
// goes into the file itself.
bool AgendaWindow::writeFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    // In a folder where no new file can be made, a writable file is written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        showErrorBox(
            tr("Cannot save \"%1\". %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    // The result is not looked at here: after a failed write, commit fails too and the error is
    // shown there.
    file.write(bytes);
    if (!file.commit()) {
        showErrorBox(
            tr("Cannot save \"%1\". %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    return true;
}

void AgendaWindow::saveAgenda() {
    const QString proposed = m_lastFile.isEmpty() ? tr("agenda.csv") : m_lastFile;
    const QString fileName = chooseFile(tr("Save agenda"), true, proposed);
    // A choice given up and a write that failed, which has shown its own message, both leave the
    // flag set and m_lastFile unchanged.
    if (fileName.isEmpty() || !writeFile(fileName, writeAgenda(m_model->agendaRows())))
        return;
    m_unsavedTimes = false;
    m_lastFile = fileName;
    showStatus(tr("Agenda saved to \"%1\".").arg(QFileInfo(fileName).fileName()));
}

void AgendaWindow::exportTimedMeeting() {
    // Proposed beside the agenda's file under a name of its own, so that the export does not offer
    // to overwrite the agenda: "/club/may.csv" gives "/club/meeting.csv".
    const QString proposed =
        m_lastFile.isEmpty() ? tr("meeting.csv") : QFileInfo(m_lastFile).dir().filePath(tr("meeting.csv"));
    const QString fileName = chooseFile(tr("Export the meeting"), true, proposed);
    if (fileName.isEmpty() || !writeFile(fileName, ::exportMeeting(m_model->agendaRows(), m_model->rules())))
        return;
    // The times are in the exported file, so the flag is cleared as after a save. m_lastFile stays
    // as it was, so the next save proposes the agenda's file and not the export.
    m_unsavedTimes = false;
    showStatus(tr("Meeting exported to \"%1\".").arg(QFileInfo(fileName).fileName()));
}
