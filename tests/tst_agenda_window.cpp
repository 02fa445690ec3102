// The meeting's agenda beside the real main window: F7 opens it; Next speaker selects each row's
// range on the main window and offers its name to the prompt; a speech's time, last signal and
// corrections land on its row and in the report; the contest rules' qualification; editing,
// pasting, opening, saving and exporting the rows.

#include "TimerUnit_2_1/overtime_signal.h"
#include "TimerUnit_2_1/timer_surface.h"
#include "agenda/agenda_file.h"
#include "agenda/agenda_model.h"
#include "agenda/agenda_switch.h"
#include "agenda/agenda_window.h"
#include "app/clock_panel_menu.h"
#include "app/translations.h"
#include "report/input_query.h"
#include "report/memo.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// The main window's range buttons in the order of their ids: the presets, then the manual range.
const QStringList rangeButtons{QStringLiteral("button1520"), QStringLiteral("button1215"),
                               QStringLiteral("button1012"), QStringLiteral("button0810"),
                               QStringLiteral("button0608"), QStringLiteral("button0507"),
                               QStringLiteral("button0406"), QStringLiteral("button0203"),
                               QStringLiteral("button0102"), QStringLiteral("buttonman")};

// Tab-separated name, role and range, one speaker a line, as a spreadsheet copies them. The first
// two ranges are presets (ids 5 and 7 in rangeButtons); "1 - 3" matches no preset and goes to the
// manual range, id 9, so one paste covers both ways of selecting a range.
const QString threeSpeakers = QStringLiteral("Ana\tSpeaker\t05 - 07 minutes\n"
                                             "Ben\tEvaluator\t02 - 03 minutes\n"
                                             "Chlo\u00e9\tTable Topics\t1 - 3\n");

// Answers a file dialog with a file's full name.
std::function<void(QFileDialog*)> choose(const QString& path) {
    // The path is captured by value, because the returned function runs later, when the dialog is
    // up, and the caller's string may be a temporary that is gone by then.
    return [path](QFileDialog* dialog) {
        // The name field is found by the object name it has in Qt's own file dialog. A native
        // dialog has no such child, so findChild would return nullptr here.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        // QFileDialog::accept() is protected but QDialog::accept() is public, so the call goes
        // through the base class. It is virtual, so the file dialog's own handling of the typed
        // name still runs.
        static_cast<QDialog*>(dialog)->accept();
    };
}

// Types text into a widget a character at a time, as a keyboard layout with every letter would
// (QTest's own typing knows only ASCII).
void typeText(QWidget* widget, const QString& text) {
    // The key code is 0 and only the event's text says what was typed, which is enough for a line
    // edit to insert it. sendEvent delivers at once, so the characters arrive in order. A
    // character outside the basic plane would be split into two events, one for each half of its
    // surrogate pair.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Writes a test's input file. The QFile closes when the function returns, so the bytes are on disk
// before the program is asked to open the file.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed check in a helper returns from the helper alone: the failure is recorded, but the
    // calling test goes on with its next line.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Qt Test runs the private slots as tests: init() before and cleanup() after each one, and again
// for each row of a test's _data function. Every run therefore starts with a new program, an open
// and empty agenda and an empty folder, and no test relies on what another one left. The private
// helpers drive the real windows through keys, buttons and the clipboard.
class TestAgendaWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensFromF7AndTheClockPanelsMenu_data();
    void opensFromF7AndTheClockPanelsMenu();
    void timesTheAgendaSpeakerBySpeaker();
    void nextSelectsTheRowsRange_data();
    void nextSelectsTheRowsRange();
    void contestRulesShowWhetherATimeQualifies_data();
    void contestRulesShowWhetherATimeQualifies();
    void qualificationFollowsTheRulesAtOnce();
    void noGraceBelowBelongsToTheRole();
    void rangeEdits_data();
    void rangeEdits();
    void functionKeysWorkTheTimerExceptInACellEditor();
    void rowButtonsKeepTheCurrentSpeaker_data();
    void rowButtonsKeepTheCurrentSpeaker();
    void pasteInsertsAfterTheSelection_data();
    void pasteInsertsAfterTheSelection();
    void pasteNamesAFewUnreadableLinesAndCountsTheRest();
    void openListsTheLinesItCouldNotRead();
    void openThatChangesNothing_data();
    void openThatChangesNothing();
    void savedRowsOpenAsTheyWere();
    void showsHowTheMeetingRunsAgainstItsPlan();
    void exportWritesTheTimedMeeting();
    void aFailedSaveSaysWhy();

private:
    TimerSurface* surface() { return m_program->form().surface(); }
    // Looked up again at each call. The result may be nullptr, which openAgenda() allows for
    // before it uses the switch.
    AgendaSwitch* agendaSwitch() { return m_program->form().findChild<AgendaSwitch*>(); }
    // Opens the agenda with F7 on the main window; the window, active, or nullptr.
    AgendaWindow* openAgenda();
    // This and the lookups below go through m_window, so they work only after init() has opened
    // the agenda.
    AgendaModel* model() { return m_window->model(); }
    QTableView* table() { return m_window->findChild<QTableView*>(QStringLiteral("table")); }
    // Finds a button by object name. A misspelt name gives nullptr, which the callers use without
    // a check.
    QPushButton* button(const char* name) { return m_window->findChild<QPushButton*>(QLatin1String(name)); }
    QString cell(int row, int column) { return model()->index(row, column).data().toString(); }
    QStringList names();
    // Pastes rows at the end of the agenda.
    void pasteRows(const QString& text);
    // Presses a key on the agenda window as the window system delivers it.
    bool press(int key);
    // The checked range button's name on the main window.
    QString checkedRangeButton();
    // Times a speech of `seconds` from Start to Stop with F1 on the agenda window, answering no
    // prompt.
    bool timeSpeech(int seconds);
    // Types text into a cell's editor and confirms it with Enter.
    void typeIntoCell(int row, int column, const QString& text);
    // Opens a file through the Open button, answering the dialog and `boxes` message boxes, whose
    // texts it returns.
    QStringList openFile(const QString& path, int boxes = 0);

    // Owns the main window and the clock that the tests move by hand; surface() and agendaSwitch()
    // reach into it.
    std::unique_ptr<ProgramFixture> m_program;
    // Not owned: the agenda window is a child of the main window and goes with m_program. It is
    // valid from the end of init() to the start of cleanup().
    AgendaWindow* m_window = nullptr;
    // The folder for the files a test reads and writes; it is deleted with all its contents when
    // the pointer is reset.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// English as the program speaks it, with its forms of the texts that count ("1 row", "3 rows").
void TestAgendaWindow::initTestCase() {
    installTranslations({});
}

// When a check in here fails, Qt Test skips the test function itself, so the tests may use
// m_window without looking at it first.
void TestAgendaWindow::init() {
    m_program = std::make_unique<ProgramFixture>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    TForm1& form = m_program->form();
    form.show();
    // openAgenda() sends its key to the form's window handle, which exists only once the form has
    // been shown.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    m_window = openAgenda();
    QVERIFY(m_window);
}

void TestAgendaWindow::cleanup() {
    // Cleared first, because resetting m_program destroys the window it points to. The folder goes
    // last, when nothing of the program is left that could hold a file in it.
    m_window = nullptr;
    m_program.reset();
    m_dir.reset();
}

AgendaWindow* TestAgendaWindow::openAgenda() {
    TForm1& form = m_program->form();
    // The agenda may have been the active window before, and the key is meant for the main window,
    // so the main window is brought to the front first and the change waited for.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return nullptr;
    QTest::keyClick(form.windowHandle(), Qt::Key_F7);
    // The switch is asked for its window only after F7, since the key is what opens it. A missing
    // switch, a hidden window and one that does not become active all end in nullptr, which init()
    // reports.
    AgendaWindow* window = agendaSwitch() ? agendaSwitch()->window() : nullptr;
    if (!window || !window->isVisible() || !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

// The names in row order. A row without a name gives an empty string, so an added row shows up as
// two commas in a joined list such as "Ana,Ben,,Chloé".
QStringList TestAgendaWindow::names() {
    QStringList shown;
    for (int row = 0; row < model()->rowCount(); ++row)
        shown << cell(row, AgendaModel::NameColumn);
    return shown;
}

void TestAgendaWindow::pasteRows(const QString& text) {
    // With a row selected, the Paste button would insert after it; with nothing selected the rows
    // go to the end. The clipboard keeps the text afterwards.
    table()->clearSelection();
    QGuiApplication::clipboard()->setText(text);
    button("paste")->click();
}

// False means that the window did not become active and no key was sent. True says only that the
// key went out, not that it did anything: F8 after the last row returns true as well.
bool TestAgendaWindow::press(int key) {
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window))
        return false;
    QTest::keyClick(m_window->windowHandle(), Qt::Key(key));
    return true;
}

// The names are joined, not cut off at the first, so a comparison with one name also proves that
// no second button is checked: two would read "button0507,button0406" and none would be empty.
QString TestAgendaWindow::checkedRangeButton() {
    QStringList checked;
    for (const QString& name : rangeButtons)
        if (m_program->form().findChild<QRadioButton*>(name)->isChecked())
            checked << name;
    return checked.join(u',');
}

bool TestAgendaWindow::timeSpeech(int seconds) {
    // F1 both starts and stops. If the clock were already running, this press would stop it and
    // the check of isRunning() would return false, so a speech is not timed from the wrong state.
    if (!press(Qt::Key_F1) || !surface()->isRunning())
        return false;
    // Moves the fixture's clock by hand, so a speech of 500 s costs no real time and its length is
    // exact to the second. The stopped time then stays on the clock until F2 or the next start.
    m_program->seconds(seconds);
    return press(Qt::Key_F1) && !surface()->isRunning();
}

void TestAgendaWindow::typeIntoCell(int row, int column, const QString& text) {
    // The editor is found below as the application's focus widget, and a widget has the focus only
    // while its window is active.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    const QModelIndex index = model()->index(row, column);
    table()->setCurrentIndex(index);
    table()->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // The old text is selected and deleted as a step of its own, so that an empty text also works:
    // it leaves the cell cleared, as the tests of "no range" and "no planned start" need.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The table takes the text once the editor has had the key, in a later event.
    QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
}

QStringList TestAgendaWindow::openFile(const QString& path, int boxes) {
    QStringList texts;
    // The answers are lined up before the click, because the dialog and the boxes come and go
    // while click() is still running. The script is declared after texts and so destroyed before
    // it, which keeps the captured reference valid.
    ModalScript script;
    script.then<QFileDialog>(choose(path));
    for (int i = 0; i < boxes; ++i)
        script.then<QMessageBox>([&texts](QMessageBox* box) {
            texts << box->text() + u'\n' + box->informativeText();
            box->accept();
        });
    button("open")->click();
    // Too few windows must not pass for a quiet success. If a box is expected and does not come,
    // the list gets "(1 of 2 windows answered)", the file dialog counting as one of the two, and
    // the caller's comparison fails with that text in its message.
    if (!script.finished())
        texts << QStringLiteral("(%1 of %2 windows answered)").arg(script.answered()).arg(boxes + 1);
    return texts;
}

void TestAgendaWindow::opensFromF7AndTheClockPanelsMenu_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("F7") << false;
    QTest::newRow("clock panel's menu") << true;
}

void TestAgendaWindow::opensFromF7AndTheClockPanelsMenu() {
    QFETCH(bool, fromMenu);
    TForm1& form = m_program->form();
    // A row that must still be there after the window has been closed and opened again.
    pasteRows(QStringLiteral("Ana\tSpeaker\t5-7\n"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Lecternlamp agenda"));
    QCOMPARE(m_window->parentWidget(), &form);
    QVERIFY(!m_window->isModal());
    // Qt quits when the last window with this attribute closes. Without it, an agenda left open
    // does not keep the program running after the main window is gone.
    QVERIFY(!m_window->testAttribute(Qt::WA_QuitOnClose));
    m_window->close();
    QVERIFY(!agendaSwitch()->isOpen());

    if (fromMenu) {
        auto* menu = form.findChild<ClockPanelMenu*>();
        // A right-click on the clock's label reaches the panel's menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                form.Label1->mapToGlobal(QPoint(5, 5)));
        // sendEvent returns while the menu is still up, which lets the test look through its
        // actions below.
        QApplication::sendEvent(form.Label1, &event);
        QVERIFY(menu->shownMenu());
        // Stays nullptr when no action has this exact text, "&" of the mnemonic and the ellipsis
        // character included, and the check after the loop then fails before the item is used.
        QAction* item = nullptr;
        for (QAction* action : menu->shownMenu()->actions())
            if (action->text() == QStringLiteral("Meeting &agenda\u2026"))
                item = action;
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F7));
        item->trigger();
    } else {
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.windowHandle(), Qt::Key_F7);
    }
    // The same window, rows and all.
    QVERIFY(agendaSwitch()->isOpen());
    // The same pointer, so closing the agenda hides it and does not delete it. m_window relies on
    // that for the rest of the test.
    QCOMPARE(agendaSwitch()->window(), m_window);
    QCOMPARE(names(), QStringList{QStringLiteral("Ana")});
}

// Takes three speakers through the whole round: F8 selects the row and its range, F1 starts, the
// time is corrected, F1 stops and the prompt confirms the name, and F2 clears the clock. After
// each step the row, the main window and the report have to agree.
void TestAgendaWindow::timesTheAgendaSpeakerBySpeaker() {
    TForm1& form = m_program->form();
    // With this box checked, Stop asks for the speaker's name and writes a line to the report.
    // timeSpeech() answers no prompt, so the loop below presses F1 itself.
    form.Recordtimes->setChecked(true);
    pasteRows(threeSpeakers);
    QCOMPARE(names(),
             (QStringList{QStringLiteral("Ana"), QStringLiteral("Ben"), QStringLiteral("Chlo\u00e9")}));
    // -1 stands for no current speaker: pasting rows selects none of them.
    QCOMPARE(model()->currentRow(), -1);
    QVERIFY(button("nextSpeaker")->isEnabled());
    QVERIFY(!button("clockBack")->isEnabled());
    QVERIFY(!button("clockForward")->isEnabled());

    // Each entry gives the input and the results it must lead to. Ben speaks 150 s and gets two
    // clicks of +5 s: 160 s, shown as "02 : 40 (+10 s)" and yellow in his range of 120 to 180 s.
    // Chloé speaks 195 s less one click of 5 s: 190 s, past her 180 s and so red. The report
    // carries the corrected time without the correction.
    const struct Speaker {
        const char* rowName;
        const char* rangeButton;
        int id, minMinutes, maxMinutes;
        // Typed over the row's name while the clock runs, then typed at the prompt.
        const char* editedName;
        const char* confirmedName;
        int seconds;
        // Clicks on +5 s (positive) or −5 s (negative) while the clock runs.
        int corrections;
        const char* time;
        const char* signal;
        const char* reportLine;
    } speakers[] = {
        {"Ana", "button0507", 5, 5, 7, "Ana Mar\u00eda", "Ana Mar\u00eda", 330, 0, "05 : 30", "green",
         "  Ana Mar\u00eda  -->  05 : 30  [5/7]"},
        {"Ben", "button0203", 7, 2, 3, nullptr, "Benjamin", 150, 2, "02 : 40 (+10 s)", "yellow",
         "  Benjamin  -->  02 : 40  [2/3]"},
        {"Chlo\u00e9", "buttonman", 9, 1, 3, nullptr, "Chlo\u00e9", 195, -1, "03 : 10 (\u22125 s)", "red",
         "  Chlo\u00e9  -->  03 : 10  [1/3]"},
    };
    // The clock stands still between calls of seconds(), so the time read here is exactly the one
    // at which the first speech starts. It is read again at the end of each round for the next
    // speaker.
    QDateTime start = m_program->clock.localNow();
    for (int i = 0; i < 3; ++i) {
        const Speaker& s = speakers[i];
        const QString rowName = QString::fromUtf8(s.rowName);
        // F8 on the agenda window is Next speaker.
        QVERIFY(press(Qt::Key_F8));
        QCOMPARE(model()->currentRow(), i);
        QCOMPARE(model()->headerData(i, Qt::Vertical).toString(), AgendaModel::currentMarker());
        QVERIFY(model()->index(i, AgendaModel::NameColumn).data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(checkedRangeButton(), QLatin1String(s.rangeButton));
        // The ids follow the order of rangeButtons, with 9 for the manual range, so Chloé's id
        // tells "1 - 3" apart from the presets.
        QCOMPARE(surface()->selectedRange().id, s.id);
        QCOMPARE(surface()->selectedRange().minMinutes, s.minMinutes);
        QCOMPARE(surface()->selectedRange().maxMinutes, s.maxMinutes);

        QVERIFY(press(Qt::Key_F1));
        QVERIFY(surface()->isRunning());
        // Next speaker is off while the clock runs, so the running speech keeps its row; the
        // correction buttons are on during just that time.
        QVERIFY(!button("nextSpeaker")->isEnabled());
        QVERIFY(button("clockForward")->isEnabled());
        m_program->seconds(s.seconds);
        for (int c = 0; c < std::abs(s.corrections); ++c)
            button(s.corrections > 0 ? "clockForward" : "clockBack")->click();
        // One click is 5 s, and the sign follows the button: 2 clicks forward give 10, 1 click
        // back gives -5.
        QCOMPARE(surface()->clockCorrection(), 5 * s.corrections);
        // The name is changed after the clock has started, so the prompt must read it from the row
        // when the speech stops. A name remembered at Next speaker would still be "Ana".
        if (s.editedName)
            typeIntoCell(i, AgendaModel::NameColumn, QString::fromUtf8(s.editedName));

        // Kept for a comparison after the prompt has closed. A QCOMPARE inside the function given
        // to the script would return from that function and not from the test.
        QString offered;
        ModalScript script;
        script.then<InputQueryDialog>([&offered, &s](InputQueryDialog* prompt) {
            auto* field = prompt->findChild<QLineEdit*>();
            offered = field->text();
            field->setText(QString::fromUtf8(s.confirmedName));
            prompt->accept();
        });
        // The prompt opens and is answered within this key press, so the script has to be ready
        // before it.
        QVERIFY(press(Qt::Key_F1));
        QVERIFY(script.finished());
        QVERIFY(!surface()->isRunning());
        QCOMPARE(offered, s.editedName ? QString::fromUtf8(s.editedName) : rowName);

        // The name confirmed at the prompt goes back to the row: "Ben" becomes "Benjamin" in the
        // table as well as in the report.
        QCOMPARE(cell(i, AgendaModel::NameColumn), QString::fromUtf8(s.confirmedName));
        QCOMPARE(cell(i, AgendaModel::TimeColumn), QString::fromUtf8(s.time));
        QCOMPARE(cell(i, AgendaModel::SignalColumn), QLatin1String(s.signal));
        // The comparison of the time cell above ends the test if no time has landed on the row, so
        // there is a timing to dereference here.
        const AgendaTiming timing = *model()->agendaRows().at(i).timing;
        QCOMPARE(timing.correctionSeconds, 5 * s.corrections);
        // The timing keeps the range the speech was measured against, in seconds: 5 and 7 minutes
        // become 300 and 420.
        QCOMPARE(timing.minSeconds, 60 * s.minMinutes);
        QCOMPARE(timing.maxSeconds, 60 * s.maxMinutes);
        QCOMPARE(timing.startedAt, start);
        QCOMPARE(Form2->Memo1->lines().last(), QString::fromUtf8(s.reportLine));
        // Under club rules nothing qualifies or not.
        QVERIFY(table()->isColumnHidden(AgendaModel::QualifiedColumn));
        QCOMPARE(cell(i, AgendaModel::QualifiedColumn), QString());

        QVERIFY(press(Qt::Key_F2)); // the clock back to rest for the next speaker
        start = m_program->clock.localNow();
    }
    QCOMPARE(model()->currentRow(), 2);
    QVERIFY(!button("nextSpeaker")->isEnabled()); // after the last row
    // The key follows the same rule as the disabled button: on the last row it neither moves on
    // nor wraps round to the first.
    QVERIFY(press(Qt::Key_F8));
    QCOMPARE(model()->currentRow(), 2);
}

// Each row gives a range as typed, the button it must check and its minutes. What counts is the
// pair of numbers and not the spelling: "8-10" finds the preset "08 - 10", an en dash does the
// work of a hyphen, and "minutes", "min" or nothing may follow.
void TestAgendaWindow::nextSelectsTheRowsRange_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("minMinutes");
    QTest::addColumn<int>("maxMinutes");
    QTest::newRow("a preset's caption") << "15 - 20 minutes"
                                        << "button1520" << 15 << 20;
    QTest::newRow("a preset's minutes") << "8-10"
                                        << "button0810" << 8 << 10;
    QTest::newRow("a preset with an en dash") << "1 \u2013 2 min"
                                              << "button0102" << 1 << 2;
    QTest::newRow("manual") << "3 - 4"
                            << "buttonman" << 3 << 4;
    // 120 is the largest number a range may hold; rangeEdits shows 121 being refused. A minimum of
    // 0 is allowed.
    QTest::newRow("manual, the longest") << "0 - 120 minutes"
                                         << "buttonman" << 0 << 120;
    // The two numbers are neither swapped nor refused: 9 and 7 reach the main window in the order
    // they were typed.
    QTest::newRow("manual, minimum above maximum") << "9 - 7"
                                                   << "buttonman" << 9 << 7;
    // No range leaves the main window's own ("04 - 06 minutes" at start).
    QTest::newRow("none") << ""
                          << "button0406" << 4 << 6;
}

void TestAgendaWindow::nextSelectsTheRowsRange() {
    QFETCH(QString, range);
    QFETCH(QString, button);
    QFETCH(int, minMinutes);
    QFETCH(int, maxMinutes);
    TForm1& form = m_program->form();
    // The manual spin edits hold other minutes before.
    form.manSpinEditmin->setValue(11);
    form.manSpinEditmax->setValue(13);
    pasteRows(QStringLiteral("Guest\tSpeaker\t") + range + u'\n');
    // The fetched variable "button" hides the method of that name, hence the this->.
    this->button("nextSpeaker")->click();
    QCOMPARE(checkedRangeButton(), button);
    QCOMPARE(surface()->selectedRange().id, int(rangeButtons.indexOf(button)));
    QCOMPARE(surface()->selectedRange().minMinutes, minMinutes);
    QCOMPARE(surface()->selectedRange().maxMinutes, maxMinutes);

    // The thresholds Start takes are the row's.
    form.StartB->click();
    // Thresholds are in seconds: "0 - 120 minutes" gives 0 and 7200, and a row without a range
    // leaves the 240 and 360 of the preset selected at start.
    QCOMPARE(form.MinSecs, 60 * minMinutes);
    QCOMPARE(form.MaxSecs, 60 * maxMinutes);
}

// The grace widens the range at both ends and its bounds still qualify. With 30 s, 300 to 420
// becomes 270 to 450, so 270 and 450 pass while 269 and 451 do not. Without grace below, the lower
// bound goes back to 300 and the upper one stays at 450.
void TestAgendaWindow::contestRulesShowWhetherATimeQualifies_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("grace");
    QTest::addColumn<bool>("noGraceBelow");
    QTest::addColumn<QString>("qualified");
    // The range is 05 - 07 minutes: 300 to 420 s.
    QTest::newRow("within") << 360 << 30 << false << "yes";
    QTest::newRow("in the grace below") << 275 << 30 << false << "yes";
    QTest::newRow("at the grace's bound below") << 270 << 30 << false << "yes";
    QTest::newRow("under the grace") << 269 << 30 << false << "no";
    QTest::newRow("at the grace's bound above") << 450 << 30 << false << "yes";
    QTest::newRow("past the grace") << 451 << 30 << false << "no";
    QTest::newRow("no grace below, under the minimum") << 299 << 30 << true << "no";
    QTest::newRow("no grace below, at the minimum") << 300 << 30 << true << "yes";
    QTest::newRow("no grace below, grace above kept") << 440 << 30 << true << "yes";
    QTest::newRow("no grace, a second over") << 421 << 0 << false << "no";
    // 420 + 120 = 540, the last second that qualifies under the longest grace the spin box allows.
    QTest::newRow("the longest grace") << 540 << 120 << false << "yes";
}

void TestAgendaWindow::contestRulesShowWhetherATimeQualifies() {
    QFETCH(int, seconds);
    QFETCH(int, grace);
    QFETCH(bool, noGraceBelow);
    QFETCH(QString, qualified);
    pasteRows(QStringLiteral("Ana\tSpeaker\t05 - 07 minutes\n"));
    m_window->findChild<QCheckBox*>(QStringLiteral("contestRules"))->setChecked(true);
    m_window->findChild<QSpinBox*>(QStringLiteral("grace"))->setValue(grace);
    // The role's mark is set through the check state role, as a click on the check box in the
    // table would do.
    QVERIFY(model()->setData(model()->index(0, AgendaModel::NoGraceColumn),
                             noGraceBelow ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    OvertimeSignal* overtime = m_program->form().findChild<OvertimeSignal*>();
    // The settings made in the agenda window have to reach the main window's overtime signal, so
    // that both go by one set of rules.
    QCOMPARE(overtime->rules().contest, true);
    QCOMPARE(overtime->rules().graceSeconds, grace);

    button("nextSpeaker")->click();
    QVERIFY(timeSpeech(seconds)); // "Record Times" unchecked: no prompt
    QVERIFY(!table()->isColumnHidden(AgendaModel::QualifiedColumn));
    QCOMPARE(cell(0, AgendaModel::QualifiedColumn), qualified);
}

// One speech is timed once and then judged under changing rules. 440 s lie within 420 + 30 but
// past 420 + 15, so the cell turns from "yes" to "no" as soon as the grace is lowered, without a
// new timing.
void TestAgendaWindow::qualificationFollowsTheRulesAtOnce() {
    pasteRows(QStringLiteral("Ana\tSpeaker\t05 - 07 minutes\nBen\tSpeaker\t05 - 07 minutes\n"));
    auto* contest = m_window->findChild<QCheckBox*>(QStringLiteral("contestRules"));
    auto* grace = m_window->findChild<QSpinBox*>(QStringLiteral("grace"));
    QCOMPARE(grace->value(), 30);
    QCOMPARE(grace->minimum(), 0);
    QCOMPARE(grace->maximum(), 120);
    QCOMPARE(grace->suffix(), QStringLiteral(" s"));
    button("nextSpeaker")->click();
    QVERIFY(timeSpeech(440));
    QVERIFY(table()->isColumnHidden(AgendaModel::QualifiedColumn));

    contest->setChecked(true);
    QVERIFY(!table()->isColumnHidden(AgendaModel::QualifiedColumn));
    QCOMPARE(cell(0, AgendaModel::QualifiedColumn), QStringLiteral("yes"));
    QCOMPARE(cell(1, AgendaModel::QualifiedColumn), QString()); // not timed yet
    grace->setValue(15);
    QCOMPARE(cell(0, AgendaModel::QualifiedColumn), QStringLiteral("no"));
    // Back under club rules the column is hidden and the cell itself is emptied, so no verdict
    // from the contest stays behind in the model.
    contest->setChecked(false);
    QVERIFY(table()->isColumnHidden(AgendaModel::QualifiedColumn));
    QCOMPARE(cell(0, AgendaModel::QualifiedColumn), QString());
    QCOMPARE(m_program->form().findChild<OvertimeSignal*>()->rules().contest, false);
}

// The mark for no grace below is shared by the rows of one role. Roles are matched without regard
// to case or spaces at the end, so "speaker " in the third row belongs with "Speaker" in the
// first. Dee and Ed have no role.
void TestAgendaWindow::noGraceBelowBelongsToTheRole() {
    pasteRows(QStringLiteral(
        "Ana\tSpeaker\t5-7\nBen\tEvaluator\t2-3\nCarl\tspeaker \t5-7\nDee\t\t1-2\nEd\t\t1-2\n"));
    // One bool for each row, in row order, so a single comparison shows both the rows that changed
    // and those that must not have.
    const auto marked = [this] {
        QList<bool> marks;
        for (int row = 0; row < model()->rowCount(); ++row)
            marks << (model()->index(row, AgendaModel::NoGraceColumn).data(Qt::CheckStateRole).toInt() ==
                      Qt::Checked);
        return marks;
    };
    QVERIFY(model()->flags(model()->index(0, AgendaModel::NoGraceColumn)) & Qt::ItemIsUserCheckable);
    // Set on the third row, the mark shows on the first too, while the Evaluator between them
    // stays as it was.
    QVERIFY(model()->setData(model()->index(2, AgendaModel::NoGraceColumn), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(marked(), (QList<bool>{true, false, true, false, false}));
    // Rows without a role share no mark.
    QVERIFY(model()->setData(model()->index(3, AgendaModel::NoGraceColumn), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(marked(), (QList<bool>{true, false, true, true, false}));
    // Clearing works on the role in the same way: rows 0 and 2 lose the mark together, and Dee's
    // row, which has no role, keeps its own.
    QVERIFY(
        model()->setData(model()->index(0, AgendaModel::NoGraceColumn), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(marked(), (QList<bool>{false, false, false, true, false}));
    // A row that joins a role takes its mark.
    QVERIFY(model()->setData(model()->index(1, AgendaModel::NoGraceColumn), Qt::Checked, Qt::CheckStateRole));
    typeIntoCell(4, AgendaModel::RoleColumn, QStringLiteral("Evaluator"));
    QCOMPARE(marked(), (QList<bool>{false, true, false, true, true}));
}

// "shown" is what the cell holds after Enter. A range that is taken is rewritten in full, a preset
// as its caption ("5-7" becomes "05 - 07 minutes") and a manual one without leading zeros. One
// that is refused leaves the old range in the cell.
void TestAgendaWindow::rangeEdits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a preset's minutes") << "5-7" << true << "05 - 07 minutes";
    QTest::newRow("manual, with an en dash") << "3 \u2013 4 min" << true << "3 - 4 minutes";
    QTest::newRow("nothing: no range") << "" << true << "";
    QTest::newRow("words") << "five to seven" << false << "02 - 03 minutes";
    QTest::newRow("beyond 120 minutes") << "100 - 121" << false << "02 - 03 minutes";
    QTest::newRow("one number") << "7" << false << "02 - 03 minutes";
}

void TestAgendaWindow::rangeEdits() {
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(QString, shown);
    pasteRows(QStringLiteral("Ben\tEvaluator\t02 - 03 minutes\n"));
    // Read before the edit, since an accepted range must leave the message from the paste
    // standing.
    const QString statusBefore = m_window->statusText();
    typeIntoCell(0, AgendaModel::RangeColumn, typed);
    QCOMPARE(cell(0, AgendaModel::RangeColumn), shown);
    if (taken) {
        QCOMPARE(m_window->statusText(), statusBefore);
    } else {
        // The status line says why, naming what was typed.
        QVERIFY2(m_window->statusText().contains(u'"' + typed + u'"'), qPrintable(m_window->statusText()));
        QVERIFY2(m_window->statusText().contains(QStringLiteral("not a range")),
                 qPrintable(m_window->statusText()));
    }
}

// The function keys work the timer from the agenda window too, but not while a cell is being
// edited. There F1 must not start the clock, nor F4 change the range under someone who is typing.
void TestAgendaWindow::functionKeysWorkTheTimerExceptInACellEditor() {
    pasteRows(QStringLiteral("Ana\tSpeaker\t5-7\n"));
    QVERIFY(press(Qt::Key_F4)); // the next preset range, longer: "04 - 06" to "05 - 07"
    QCOMPARE(checkedRangeButton(), QStringLiteral("button0507"));
    QVERIFY(press(Qt::Key_F1));
    QVERIFY(surface()->isRunning());
    m_program->seconds(3);
    QVERIFY(press(Qt::Key_F1));
    // Stop leaves the time on the clock; F2 is what takes it back to zero.
    QCOMPARE(surface()->clockText(), QStringLiteral("00 : 03"));
    QVERIFY(press(Qt::Key_F2));
    QCOMPARE(surface()->clockText(), QStringLiteral("00 : 00"));

    const QModelIndex name = model()->index(0, AgendaModel::NameColumn);
    table()->setCurrentIndex(name);
    table()->edit(name);
    // Makes sure that the editor has the focus. Otherwise the two key presses below would show
    // nothing about typing in a cell.
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QVERIFY(press(Qt::Key_F1));
    QVERIFY(!surface()->isRunning());
    QVERIFY(press(Qt::Key_F4));
    // Still the range from the first F4; a second step would have moved on from "05 - 07".
    QCOMPARE(checkedRangeButton(), QStringLiteral("button0507"));
}

// Ben in row 1 is the current speaker at the start of each case. "next" is the name on the row
// that Next speaker then goes to, and is empty if it stays where it is or that row has no name.
// Moving Ana down past Ben puts him in row 0, so Next finds Ana again.
void TestAgendaWindow::rowButtonsKeepTheCurrentSpeaker_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("order");
    // The current speaker's name, empty for none.
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::newRow("the speaker up") << 1 << "moveUp"
                                    << "Ben,Ana,Chlo\u00e9"
                                    << "Ben"
                                    << "Ana";
    QTest::newRow("the speaker down") << 1 << "moveDown"
                                      << "Ana,Chlo\u00e9,Ben"
                                      << "Ben"
                                      << "";
    QTest::newRow("a row before the speaker down past it") << 0 << "moveDown"
                                                           << "Ben,Ana,Chlo\u00e9"
                                                           << "Ben"
                                                           << "Ana";
    QTest::newRow("a row after the speaker up past it") << 2 << "moveUp"
                                                        << "Ana,Chlo\u00e9,Ben"
                                                        << "Ben"
                                                        << "";
    QTest::newRow("a row before the speaker removed") << 0 << "removeRow"
                                                      << "Ben,Chlo\u00e9"
                                                      << "Ben"
                                                      << "Chlo\u00e9";
    // Its speech, if it runs, lands on no other row.
    QTest::newRow("the speaker's row removed") << 1 << "removeRow"
                                               << "Ana,Chlo\u00e9"
                                               << ""
                                               << "Ana";
    QTest::newRow("a row added after the speaker") << 1 << "addRow"
                                                   << "Ana,Ben,,Chlo\u00e9"
                                                   << "Ben"
                                                   << "";
}

void TestAgendaWindow::rowButtonsKeepTheCurrentSpeaker() {
    QFETCH(int, selected);
    QFETCH(QString, button);
    QFETCH(QString, order);
    QFETCH(QString, current);
    QFETCH(QString, next);
    pasteRows(threeSpeakers);
    // The first click goes from no speaker to row 0, the second to row 1.
    this->button("nextSpeaker")->click();
    this->button("nextSpeaker")->click();
    QCOMPARE(model()->currentRow(), 1);
    // The row buttons act on the table's selection, which is separate from the current speaker:
    // here they may be two different rows.
    table()->selectRow(selected);
    this->button(button.toLatin1().constData())->click();
    QCOMPARE(names().join(u','), order);
    const int row = model()->currentRow();
    QCOMPARE(row >= 0 ? cell(row, AgendaModel::NameColumn) : QString(), current);
    // The header marks the current row with the marker and numbers the others from 1, so the
    // marker has to move along with the row.
    for (int i = 0; i < model()->rowCount(); ++i)
        QCOMPARE(model()->headerData(i, Qt::Vertical).toString(),
                 i == row ? AgendaModel::currentMarker() : QString::number(i + 1));
    // An open cell editor is a child of the table's viewport, which tells it apart from any other
    // line edit that might have the focus.
    if (button == QLatin1String("addRow")) // the new row's name is being typed
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->parentWidget(), table()->viewport());
    this->button("nextSpeaker")->click();
    const int after = model()->currentRow();
    // An unchanged row means that Next had nowhere to go and counts as an empty name.
    QCOMPARE(after != row ? cell(after, AgendaModel::NameColumn) : QString(), next);
}

// A selected row of -1 stands for no selection. The button and Ctrl+V follow one rule: the new
// rows go after the selected one, or to the end when there is none.
void TestAgendaWindow::pasteInsertsAfterTheSelection_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("order");
    QTest::newRow("button, nothing selected") << -1 << false << "Ana,Ben,Dan,Eve";
    QTest::newRow("button, the first selected") << 0 << false << "Ana,Dan,Eve,Ben";
    QTest::newRow("Ctrl+V, the first selected") << 0 << true << "Ana,Dan,Eve,Ben";
    QTest::newRow("Ctrl+V, the last selected") << 1 << true << "Ana,Ben,Dan,Eve";
}

void TestAgendaWindow::pasteInsertsAfterTheSelection() {
    QFETCH(int, selected);
    QFETCH(bool, byKey);
    QFETCH(QString, order);
    pasteRows(QStringLiteral("Ana\tSpeaker\t5-7\nBen\tEvaluator\t2-3\n"));
    // Copied from a spreadsheet: tab-separated, CR LF at each line's end.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Dan\tSpeaker\t04 - 06 minutes\r\nEve\tTable Topics\t1 - 3\r\n"));
    if (selected >= 0)
        table()->selectRow(selected);
    else
        table()->clearSelection();
    if (byKey) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        // Ctrl+V is sent to the table, so the table is given the focus first.
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    } else {
        button("paste")->click();
    }
    QCOMPARE(names().join(u','), order);
    const int dan = int(names().indexOf(QStringLiteral("Dan")));
    QCOMPARE(cell(dan, AgendaModel::RoleColumn), QStringLiteral("Speaker"));
    QCOMPARE(cell(dan, AgendaModel::RangeColumn), QStringLiteral("04 - 06 minutes"));
    // Both pasted rows stay together and in order wherever they land, so Eve is the row after Dan
    // in each case.
    QCOMPARE(cell(dan + 1, AgendaModel::RangeColumn), QStringLiteral("1 - 3 minutes"));
}

// A line with an unreadable range still becomes a row, hence 5001 rows. The status line names the
// first three bad lines, 2 to 4, and counts the other 5000 - 3 = 4997, so its length does not grow
// with the sheet.
void TestAgendaWindow::pasteNamesAFewUnreadableLinesAndCountsTheRest() {
    // A sheet pasted with a column of ranges that are words, one good line first.
    pasteRows(QStringLiteral("Ana\tSpeaker\t5-7\n") +
              QStringLiteral("Ben\tEvaluator\tseven to nine\n").repeated(5000));
    QCOMPARE(model()->rowCount(), 5001);
    const QString bad =
        QStringLiteral(" not read: the range \"seven to nine\" is not a range of minutes such as "
                       "\"5 - 7\".");
    QCOMPARE(m_window->statusText(), QStringLiteral("5001 rows pasted.") + QStringLiteral(" Line 2") + bad +
                                         QStringLiteral(" Line 3") + bad + QStringLiteral(" Line 4") + bad +
                                         QStringLiteral(" \u2026 and 4997 more lines."));
}

void TestAgendaWindow::openListsTheLinesItCouldNotRead() {
    const QString path = m_dir->filePath(QStringLiteral("club.csv"));
    put(path, "Name,Role,Range\r\n"
              "Ana,Speaker,05 - 07 minutes\r\n"
              "Ben,Evaluator,seven to nine\r\n"
              "Chlo\xc3\xa9,Table Topics,1 - 3\r\n");
    pasteRows(QStringLiteral("Old\tSpeaker\t5-7\n"));
    // The one box expected is the report of the bad line. The row "Old" has no time, so nothing is
    // asked before it is replaced.
    const QStringList boxes = openFile(path, 1);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("1 line of \"club.csv\" could not be read")),
             qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(QStringLiteral("Line 3: ")), qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(QStringLiteral("Ben,Evaluator,seven to nine")), qPrintable(boxes[0]));
    QVERIFY2(!boxes[0].contains(QStringLiteral("Line 2")) && !boxes[0].contains(QStringLiteral("Line 4")),
             qPrintable(boxes[0]));
    // The rows read replace the old ones; what could be read of the bad line is kept.
    QCOMPARE(names(),
             (QStringList{QStringLiteral("Ana"), QStringLiteral("Ben"), QStringLiteral("Chlo\u00e9")}));
    QCOMPARE(cell(0, AgendaModel::RangeColumn), QStringLiteral("05 - 07 minutes"));
    // Ben keeps his name and role; only the range that could not be read is left empty.
    QCOMPARE(cell(1, AgendaModel::RangeColumn), QString());
    QCOMPARE(cell(2, AgendaModel::RangeColumn), QStringLiteral("1 - 3 minutes"));
    QCOMPARE(model()->currentRow(), -1);
    QCOMPARE(m_window->statusText(), QStringLiteral("3 rows read from \"club.csv\"."));
}

// "boxes" counts the messages after the file dialog: none when the dialog is cancelled, otherwise
// one, either an error or the question whether to replace the rows.
void TestAgendaWindow::openThatChangesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("boxes");
    QTest::newRow("dialog cancelled") << "cancel" << 0;
    QTest::newRow("not an agenda") << "binary" << 1;
    QTest::newRow("larger than an agenda may be") << "large" << 1;
    QTest::newRow("times not saved, replacing refused") << "refuse" << 1;
}

void TestAgendaWindow::openThatChangesNothing() {
    QFETCH(QString, how);
    QFETCH(int, boxes);
    const QString good = m_dir->filePath(QStringLiteral("good.csv"));
    put(good, "Zoe,Speaker,5-7\r\n");
    const QString binary = m_dir->filePath(QStringLiteral("picture.csv"));
    static const char pngStart[] = "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x01\x00";
    // The length is given explicitly because the bytes contain zeros, at which a constructor that
    // takes a plain C string would stop. The 1 taken off is the zero that ends the literal.
    put(binary, QByteArray(pngStart, sizeof pngStart - 1));
    // Rows of text, one byte more than the largest agenda.
    const QString large = m_dir->filePath(QStringLiteral("large.csv"));
    // The line is 17 bytes long. Dividing rounds down and adding one line makes up for it, so the
    // text has at least one byte more than the limit and truncate() can cut it to exactly that.
    QByteArray rows = QByteArray("Zoe,Speaker,5-7\r\n").repeated(maxAgendaFileBytes / 17 + 1);
    rows.truncate(maxAgendaFileBytes + 1);
    put(large, rows);
    pasteRows(threeSpeakers);
    button("nextSpeaker")->click();
    // The time on the first row has not been saved, which is what makes opening another agenda ask
    // before it replaces the rows.
    QVERIFY(timeSpeech(20));
    const QList<AgendaRow> before = model()->agendaRows();
    const QString status = m_window->statusText();

    QStringList texts;
    ModalScript script;
    if (how == QLatin1String("cancel"))
        script.then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    else
        script.then<QFileDialog>(choose(how == QLatin1String("binary")  ? binary
                                        : how == QLatin1String("large") ? large
                                                                        : good));
    for (int i = 0; i < boxes; ++i)
        script.then<QMessageBox>([&texts](QMessageBox* box) {
            texts << box->text();
            // A question offers No and is refused with it; an error message has no such button and
            // is just accepted.
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->accept();
        });
    button("open")->click();
    QVERIFY(script.finished());
    QCOMPARE(texts.size(), boxes);
    // Whole rows are compared, Ana's timing included. The current speaker and the status line must
    // have come through untouched as well.
    QCOMPARE(model()->agendaRows(), before);
    QCOMPARE(model()->currentRow(), 0);
    QCOMPARE(m_window->statusText(), status);
}

// The rows go out to a file and back with more than their text: a mark for no grace below on the
// second row, and on the first a time of 301 s with a correction of +5 s.
void TestAgendaWindow::savedRowsOpenAsTheyWere() {
    pasteRows(threeSpeakers);
    QVERIFY(model()->setData(model()->index(1, AgendaModel::NoGraceColumn), Qt::Checked, Qt::CheckStateRole));
    button("nextSpeaker")->click();
    QVERIFY(press(Qt::Key_F1));
    m_program->seconds(301);
    button("clockForward")->click();
    QVERIFY(press(Qt::Key_F1));
    QVERIFY(press(Qt::Key_F2));
    const QList<AgendaRow> saved = model()->agendaRows();
    // Makes sure that there is a timing to save, as the comparison at the end would also pass if
    // neither side had one.
    QVERIFY(saved[0].timing);

    const QString path = m_dir->filePath(QStringLiteral("meeting agenda.csv"));
    ModalScript script;
    script.then<QFileDialog>(choose(path));
    button("save")->click();
    QVERIFY(script.finished());
    QVERIFY(QFileInfo(path).size() > 0);

    // Saved: opening asks nothing before it replaces the rows.
    model()->setAgendaRows({});
    QCOMPARE(openFile(path), QStringList());
    QCOMPARE(model()->agendaRows(), saved);
}

// The planned end is the last planned start plus that row's longest time, 19:41 + 3 min = 19:44.
// The expected end is the planned end moved by the current speaker's lateness. Before the first
// speaker there is no lateness and the two are equal.
void TestAgendaWindow::showsHowTheMeetingRunsAgainstItsPlan() {
    // The fake clock stands at 19:30:00.
    pasteRows(QStringLiteral("Name\tRole\tRange\tPlanned\n"
                             "Ana\tSpeaker\t05 - 07 minutes\t19:30\n"
                             "Ben\tEvaluator\t02 - 03 minutes\t19:38\n"
                             "Chlo\u00e9\tTable Topics\t1 - 3\t19:41\n"));
    QCOMPARE(cell(1, AgendaModel::PlannedColumn), QStringLiteral("19:38"));
    auto* plan = m_window->findChild<QLabel*>(QStringLiteral("plan"));
    QVERIFY(plan);
    QCOMPARE(plan->text(), QStringLiteral("Planned end 19:44, expected end 19:44."));

    QVERIFY(press(Qt::Key_F8));
    QCOMPARE(plan->text(), QStringLiteral("On plan. Planned end 19:44, expected end 19:44."));
    // Waiting counts against the plan: Ana starts 20 s late and speaks 8 min 20 s.
    m_program->seconds(20);
    QCOMPARE(m_window->planText(),
             QStringLiteral("20 s behind plan. Planned end 19:44, expected end 19:44:20."));
    // The speech runs from 19:30:20 to 19:38:40. The line still says 20 s, because lateness is
    // measured at the start of a speech and not at its end.
    QVERIFY(timeSpeech(500));
    QCOMPARE(plan->text(), QStringLiteral("20 s behind plan. Planned end 19:44, expected end 19:44:20."));

    // Ben, planned at 19:38, waits from 19:38:40.
    QVERIFY(press(Qt::Key_F8));
    QCOMPARE(plan->text(), QStringLiteral("40 s behind plan. Planned end 19:44, expected end 19:44:40."));
    // A screen reader reads the line from its description, its name being "Plan".
    QCOMPARE(plan->accessibleDescription(), plan->text());
    // 19:38:40 + 80 s = 19:40:00, two minutes after Ben's planned 19:38, and the expected end
    // moves to 19:46.
    m_program->seconds(80);
    QCOMPARE(m_window->planText(),
             QStringLiteral("2 min behind plan. Planned end 19:44, expected end 19:46."));
    // Started at 19:40:00: the clock running does not move the lateness.
    QVERIFY(press(Qt::Key_F1));
    m_program->seconds(30);
    QCOMPARE(m_window->planText(),
             QStringLiteral("2 min behind plan. Planned end 19:44, expected end 19:46."));
    QVERIFY(press(Qt::Key_F1));

    // A planned start typed into the table, undone and refused.
    typeIntoCell(1, AgendaModel::PlannedColumn, QStringLiteral("19:41:20"));
    QCOMPARE(plan->text(),
             QStringLiteral("1 min 20 s ahead of plan. Planned end 19:44, expected end 19:42:40."));
    QCOMPARE(model()->undoStack()->undoText(), QStringLiteral("edit of planned start"));
    // Undo brings back the cell and the plan line together, as the next two comparisons show.
    model()->undoStack()->undo();
    QCOMPARE(cell(1, AgendaModel::PlannedColumn), QStringLiteral("19:38"));
    QCOMPARE(plan->text(), QStringLiteral("2 min behind plan. Planned end 19:44, expected end 19:46."));
    // A text that is no time is refused: the cell keeps 19:38 and the status line names what was
    // typed.
    typeIntoCell(1, AgendaModel::PlannedColumn, QStringLiteral("soon"));
    QCOMPARE(cell(1, AgendaModel::PlannedColumn), QStringLiteral("19:38"));
    QCOMPARE(
        m_window->statusText(),
        QStringLiteral("\"soon\" is not a time of day: type a planned start such as \"19:30\", or nothing."));
    // The last row's planned start moves the planned end.
    typeIntoCell(2, AgendaModel::PlannedColumn, QString());
    QCOMPARE(plan->text(), QStringLiteral("2 min behind plan. Planned end 19:41, expected end 19:43."));
}

void TestAgendaWindow::exportWritesTheTimedMeeting() {
    pasteRows(threeSpeakers);
    m_window->findChild<QCheckBox*>(QStringLiteral("contestRules"))->setChecked(true);
    button("nextSpeaker")->click();
    // 330 s lie between 300 and 420, so the exported row must say "yes". The time is written as
    // "05:30", without the spaces the table shows around the colon.
    QVERIFY(timeSpeech(330));
    const QString path = m_dir->filePath(QStringLiteral("export.csv"));
    ModalScript script;
    script.then<QFileDialog>(choose(path));
    button("export")->click();
    QVERIFY(script.finished());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains(QStringLiteral("Ana")) && text.contains(QStringLiteral("05:30")) &&
                 text.contains(QStringLiteral("yes")),
             qPrintable(text));
    // Exported: opening another agenda asks nothing.
    const QString other = m_dir->filePath(QStringLiteral("next.csv"));
    put(other, "Zoe,Speaker,5-7\r\n");
    // No box is expected although Ana has a time: an export counts as keeping the times, just as a
    // save does.
    QCOMPARE(openFile(other), QStringList());
    QCOMPARE(names(), QStringList{QStringLiteral("Zoe")});
}

void TestAgendaWindow::aFailedSaveSaysWhy() {
    pasteRows(threeSpeakers);
    // A file where the folder should be: no file can be made in it.
    const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
    put(blocker, "not a folder");
    QString error;
    ModalScript script;
    // The path runs through a file as if it were a folder, so creating the agenda there must fail
    // whatever rights the test runs with.
    script.then<QFileDialog>(choose(blocker + QStringLiteral("/agenda.csv")));
    script.then<QMessageBox>([&error](QMessageBox* box) {
        error = box->text();
        box->accept();
    });
    button("save")->click();
    QVERIFY(script.finished());
    // The path as the system writes it.
    QVERIFY2(error.startsWith(QStringLiteral("Cannot save \"") + QDir::toNativeSeparators(blocker)),
             qPrintable(error));
    // "not a folder" is 12 bytes, so the failed save has neither replaced nor cut the file that
    // stood in its way.
    QCOMPARE(QFileInfo(blocker).size(), qint64(12));
}

// Makes the main() that creates the application and runs the tests. The class is declared in a
// source file, so the meta-object code that moc makes for it is included right after.
QTEST_MAIN(TestAgendaWindow)
#include "tst_agenda_window.moc"
