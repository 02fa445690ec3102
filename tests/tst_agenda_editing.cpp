// Editing the agenda's table as a timer does at a meeting: a cell is edited only on a
// double-click, Enter or a letter or digit typed into it, never by a key that is a command of the
// timer; and every change to the rows undoes and redoes, with the undo button naming it.

#include "TimerUnit_2_1/timer_surface.h"
#include "agenda/agenda_model.h"
#include "agenda/agenda_switch.h"
#include "agenda/agenda_table.h"
#include "agenda/agenda_window.h"
#include "app/translations.h"
#include "report/input_query.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

const QString threeSpeakers = QStringLiteral("Ana\tSpeaker\t05 - 07 minutes\n"
                                             "Ben\tEvaluator\t02 - 03 minutes\n"
                                             "Chlo\u00e9\tTable Topics\t1 - 3\n");

// A key as the keyboard gives it: the key, the modifiers held, the text it types.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

void send(QObject* receiver, const Key& key) {
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
    QApplication::sendEvent(receiver, &release);
}

} // namespace

Q_DECLARE_METATYPE(Key)

class TestAgendaEditing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aLetterOrDigitStartsEditingWithIt_data();
    void aLetterOrDigitStartsEditingWithIt();
    void enterAndDoubleClickStartEditing_data();
    void enterAndDoubleClickStartEditing();
    void returnTicksNoGraceBelow();
    void timerKeysChangeNoCell_data();
    void timerKeysChangeNoCell();
    void aTableWithoutShortcutsEditsNothingOnTheTimersKeys_data();
    void aTableWithoutShortcutsEditsNothingOnTheTimersKeys();
    void everyChangeUndoesAndRedoes_data();
    void everyChangeUndoesAndRedoes();
    void undoKeepsTheCurrentSpeaker();

private:
    TimerSurface* surface() { return m_program->form().surface(); }
    AgendaModel* model() { return m_window->model(); }
    QTableView* table() { return m_window->findChild<QTableView*>(QStringLiteral("table")); }
    QPushButton* button(const char* name) { return m_window->findChild<QPushButton*>(QLatin1String(name)); }
    QToolButton* undoButton(const char* name) {
        return m_window->findChild<QToolButton*>(QLatin1String(name));
    }
    QLineEdit* editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    // Every cell as the table shows it, a row a line, and the current speaker's marker.
    QString shown();
    void pasteRows(const QString& text);
    // Focuses a cell of the table in the active agenda window.
    bool focusCell(int row, int column);
    // Presses a key on the agenda window as the window system delivers it.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types text on the agenda window, a character at a time, to whatever has the focus.
    void type(const QString& text);
    // The data of the timer's keys: the function keys, the clock's correction keys and the keys
    // that would start an editor as any key did (F6 only with lecternPage).
    static void addTimerKeys(bool lecternPage);
    // Makes the change named by kind through the window, as the timer does.
    void change(const QString& kind);

    std::unique_ptr<ProgramFixture> m_program;
    AgendaWindow* m_window = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAgendaEditing::initTestCase() {
    installTranslations({});
}

void TestAgendaEditing::init() {
    m_program = std::make_unique<ProgramFixture>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    TForm1& form = m_program->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_F7);
    auto* agendaSwitch = form.findChild<AgendaSwitch*>();
    QVERIFY(agendaSwitch && agendaSwitch->window());
    m_window = agendaSwitch->window();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    pasteRows(threeSpeakers);
}

void TestAgendaEditing::cleanup() {
    m_window = nullptr;
    m_program.reset();
    m_dir.reset();
}

QString TestAgendaEditing::shown() {
    QStringList rows;
    for (int row = 0; row < model()->rowCount(); ++row) {
        QStringList cells{model()->headerData(row, Qt::Vertical).toString()};
        for (int column = 0; column < model()->columnCount(); ++column) {
            const QModelIndex index = model()->index(row, column);
            const QVariant mark = index.data(Qt::CheckStateRole);
            cells << (mark.isValid()
                          ? (mark.toInt() == Qt::Checked ? QStringLiteral("[x]") : QStringLiteral("[ ]"))
                          : index.data().toString());
        }
        rows << cells.join(u'|');
    }
    return rows.join(u'\n');
}

void TestAgendaEditing::pasteRows(const QString& text) {
    table()->clearSelection();
    QGuiApplication::clipboard()->setText(text);
    button("paste")->click();
}

bool TestAgendaEditing::focusCell(int row, int column) {
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window))
        return false;
    table()->setFocus();
    table()->setCurrentIndex(model()->index(row, column));
    return QApplication::focusWidget() == table();
}

void TestAgendaEditing::press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(m_window->windowHandle(), Qt::Key(key), modifiers);
}

void TestAgendaEditing::type(const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, m_window->windowHandle(), Qt::Key(0), c, Qt::NoModifier);
}

void TestAgendaEditing::aLetterOrDigitStartsEditingWithIt_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a letter on a name")
        << int(AgendaModel::NameColumn) << Key{Qt::Key_Z, {}, QStringLiteral("z")} << QStringLiteral("zoe");
    QTest::newRow("a capital on a role")
        << int(AgendaModel::RoleColumn) << Key{Qt::Key_G, Qt::ShiftModifier, QStringLiteral("G")}
        << QStringLiteral("Guest");
    QTest::newRow("a letter beyond ASCII")
        << int(AgendaModel::NameColumn) << Key{Qt::Key_Eacute, {}, QStringLiteral("\u00e9")}
        << QStringLiteral("\u00e9mile");
    QTest::newRow("a digit on a range") << int(AgendaModel::RangeColumn)
                                        << Key{Qt::Key_4, {}, QStringLiteral("4")} << QStringLiteral("4 - 6");
    QTest::newRow("a keypad digit") << int(AgendaModel::RangeColumn)
                                    << Key{Qt::Key_3, Qt::KeypadModifier, QStringLiteral("3")}
                                    << QStringLiteral("3 - 4");
}

void TestAgendaEditing::aLetterOrDigitStartsEditingWithIt() {
    QFETCH(int, column);
    QFETCH(Key, key);
    QFETCH(QString, typed);
    QVERIFY(focusCell(1, column));
    send(table(), key);
    QVERIFY(editor());
    // The key's character replaces the cell's text, as a spreadsheet's does.
    QCOMPARE(editor()->text(), key.text);
    type(typed.mid(1));
    QTest::keyClick(editor(), Qt::Key_Return);
    QTRY_VERIFY(!editor());
    QString expected = typed;
    if (column == AgendaModel::RangeColumn)
        expected = typed == u"4 - 6" ? QStringLiteral("04 - 06 minutes") : QStringLiteral("3 - 4 minutes");
    QCOMPARE(model()->index(1, column).data().toString(), expected);
}

void TestAgendaEditing::enterAndDoubleClickStartEditing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Return") << QStringLiteral("return");
    QTest::newRow("Enter on the keypad") << QStringLiteral("enter");
    QTest::newRow("double-click") << QStringLiteral("double-click");
}

void TestAgendaEditing::enterAndDoubleClickStartEditing() {
    QFETCH(QString, how);
    QVERIFY(focusCell(2, AgendaModel::NameColumn));
    if (how == u"return") {
        press(Qt::Key_Return);
    } else if (how == u"enter") {
        press(Qt::Key_Enter, Qt::KeypadModifier);
    } else {
        const QRect cell = table()->visualRect(model()->index(2, AgendaModel::NameColumn));
        const QPoint at = table()->viewport()->mapTo(m_window, cell.center());
        // A click, then the second click of the double-click, as the window system gives them.
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
    }
    QTRY_VERIFY(editor());
    // The cell's text kept, to be changed.
    QCOMPARE(editor()->text(), QStringLiteral("Chlo\u00e9"));
}

void TestAgendaEditing::returnTicksNoGraceBelow() {
    QVERIFY(focusCell(0, AgendaModel::NoGraceColumn));
    const auto mark = [this](int row) {
        return model()->index(row, AgendaModel::NoGraceColumn).data(Qt::CheckStateRole).toInt();
    };
    press(Qt::Key_Space);
    QCOMPARE(mark(0), int(Qt::Unchecked));
    press(Qt::Key_Return);
    QCOMPARE(mark(0), int(Qt::Checked));
    QCOMPARE(undoButton("undo")->text(), QStringLiteral("Undo change of \"no grace below\""));
    press(Qt::Key_Return);
    QCOMPARE(mark(0), int(Qt::Unchecked));
}

void TestAgendaEditing::timerKeysChangeNoCell_data() {
    addTimerKeys(false);
}

void TestAgendaEditing::addTimerKeys(bool lecternPage) {
    QTest::addColumn<Key>("key");
    const struct {
        const char* name;
        Key key;
    } keys[] = {
        {"F1", {Qt::Key_F1, {}, {}}},
        {"F2", {Qt::Key_F2, {}, {}}},
        {"F3", {Qt::Key_F3, {}, {}}},
        {"F4", {Qt::Key_F4, {}, {}}},
        {"F5", {Qt::Key_F5, {}, {}}},
        {"F7", {Qt::Key_F7, {}, {}}},
        {"F8", {Qt::Key_F8, {}, {}}},
        {"+", {Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+")}},
        {"- on the keyboard", {Qt::Key_Minus, {}, QStringLiteral("-")}},
        {"+ on the keypad", {Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+")}},
        {"- on the keypad", {Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-")}},
        {"Ctrl+Up", {Qt::Key_Up, Qt::ControlModifier, {}}},
        {"Ctrl+Down", {Qt::Key_Down, Qt::ControlModifier, {}}},
        {"Ctrl+A", {Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")}},
        {"Page Up", {Qt::Key_PageUp, {}, {}}},
        {"Page Down", {Qt::Key_PageDown, {}, {}}},
        {"Space", {Qt::Key_Space, {}, QStringLiteral(" ")}},
        {"Delete", {Qt::Key_Delete, {}, QStringLiteral("\x7f")}},
    };
    for (const auto& k : keys)
        QTest::newRow(k.name) << k.key;
    // F6 on a window of the program starts the lectern page's server, which listens on the
    // network: only the table without the program's keys has it.
    if (lecternPage)
        QTest::newRow("F6") << Key{Qt::Key_F6, {}, {}};
}

void TestAgendaEditing::timerKeysChangeNoCell() {
    QFETCH(Key, key);
    const QString before = shown();
    const auto cellsAsBefore = [&] {
        // The timer's keys may work the clock; the agenda's cells stay as they were.
        QStringList now = shown().split(u'\n');
        QStringList then = before.split(u'\n');
        for (QStringList* rows : {&now, &then})
            for (QString& row : *rows)
                row = row.section(u'|', 1, 4);
        return now == then;
    };
    // Pressed 66 times, as the timer at the meeting did, through the window as the window
    // system delivers it (the program's shortcuts see it before the table).
    for (int row = 0; row < 3; ++row) {
        if (!m_window->isVisible())
            break; // F7 may close the window it is pressed on, in a program that lets it.
        QVERIFY(focusCell(row, AgendaModel::NameColumn));
        for (int i = 0; i < 22; ++i)
            QTest::sendKeyEvent(QTest::Click, m_window->windowHandle(), Qt::Key(key.key), key.text,
                                key.modifiers);
        QVERIFY2(!editor(),
                 qPrintable(
                     QStringLiteral("an editor holds \"%1\"").arg(editor() ? editor()->text() : QString())));
        QVERIFY2(cellsAsBefore(), qPrintable(shown()));
    }
    // Nothing to undo but the paste that filled the table.
    QCOMPARE(undoButton("undo")->text(), QStringLiteral("Undo paste"));
}

void TestAgendaEditing::aTableWithoutShortcutsEditsNothingOnTheTimersKeys_data() {
    addTimerKeys(true);
}

// The table itself, in a window with no shortcut to take the keys first: whatever takes the
// timer's keys on the agenda window, the table starts no editor with them.
void TestAgendaEditing::aTableWithoutShortcutsEditsNothingOnTheTimersKeys() {
    QFETCH(Key, key);
    AgendaModel model;
    model.insertAgendaRows(0, {AgendaRow{QStringLiteral("Ana"), QStringLiteral("Speaker"), {}, false, {}},
                               AgendaRow{QStringLiteral("Ben"), QStringLiteral("Evaluator"), {}, false, {}}});
    QWidget window;
    auto* table = new AgendaTable(&window);
    table->setModel(&model);
    table->resize(400, 200);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    table->setFocus();
    for (int row = 0; row < 2; ++row) {
        for (int column : {int(AgendaModel::NameColumn), int(AgendaModel::RangeColumn)}) {
            table->setCurrentIndex(model.index(row, column));
            for (int i = 0; i < 11; ++i)
                QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key(key.key), key.text,
                                    key.modifiers);
            QVERIFY2(
                !table->isEditing(),
                qPrintable(
                    QStringLiteral("an editor holds \"%1\"").arg(editor() ? editor()->text() : QString())));
        }
    }
    QCOMPARE(model.index(0, AgendaModel::NameColumn).data().toString(), QStringLiteral("Ana"));
    QCOMPARE(model.index(1, AgendaModel::NameColumn).data().toString(), QStringLiteral("Ben"));
    QCOMPARE(model.index(0, AgendaModel::RangeColumn).data().toString(), QString());
}

void TestAgendaEditing::change(const QString& kind) {
    if (kind == u"edit") {
        QVERIFY(focusCell(1, AgendaModel::NameColumn));
        type(QStringLiteral("Bea"));
        QTest::keyClick(editor(), Qt::Key_Return);
        QTRY_VERIFY(!editor());
    } else if (kind == u"add") {
        table()->selectRow(0);
        button("addRow")->click();
        QVERIFY(editor());
        QTest::keyClick(editor(), Qt::Key_Escape);
    } else if (kind == u"remove") {
        table()->selectRow(1);
        button("removeRow")->click();
    } else if (kind == u"move") {
        table()->selectRow(2);
        button("moveUp")->click();
    } else if (kind == u"no grace") {
        const QModelIndex mark = model()->index(0, AgendaModel::NoGraceColumn);
        QVERIFY(model()->setData(mark, Qt::Checked, Qt::CheckStateRole));
    } else if (kind == u"paste") {
        pasteRows(QStringLiteral("Dan\tSpeaker\t5-7\n"));
    } else if (kind == u"open") {
        const QString path = m_dir->filePath(QStringLiteral("club.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Name,Role,Range\r\nEve,Speaker,4-6\r\n");
        file.close();
        ModalScript script;
        script.then<QFileDialog>([path](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        button("open")->click();
        QVERIFY(script.finished());
    } else if (kind == u"recorded time" || kind == u"recorded time and name") {
        const bool prompted = kind == u"recorded time and name";
        m_program->form().Recordtimes->setChecked(prompted);
        press(Qt::Key_F1);
        QVERIFY(surface()->isRunning());
        m_program->seconds(65);
        ModalScript script;
        if (prompted)
            script.then<InputQueryDialog>([](InputQueryDialog* prompt) {
                prompt->findChild<QLineEdit*>()->setText(QStringLiteral("Ana Mar\u00eda"));
                prompt->accept();
            });
        press(Qt::Key_F1);
        QVERIFY(!surface()->isRunning());
        QVERIFY(script.finished());
    } else {
        QFAIL("no such change");
    }
}

void TestAgendaEditing::everyChangeUndoesAndRedoes_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("changedRow");
    QTest::addColumn<QString>("undoText");
    // The changed agenda as the tests' own expectation: a row that tells the change apart.
    QTest::newRow("edit") << QStringLiteral("edit") << QStringLiteral("2|Bea|Evaluator")
                          << QStringLiteral("Undo edit of name");
    QTest::newRow("add") << QStringLiteral("add") << QStringLiteral("2|||") << QStringLiteral("Undo new row");
    QTest::newRow("remove") << QStringLiteral("remove") << QStringLiteral("2|Chlo\u00e9|Table Topics")
                            << QStringLiteral("Undo removal of row");
    QTest::newRow("move") << QStringLiteral("move") << QStringLiteral("2|Chlo\u00e9|Table Topics")
                          << QStringLiteral("Undo move of row");
    QTest::newRow("no grace below") << QStringLiteral("no grace")
                                    << QStringLiteral("1|Ana|Speaker|05 - 07 minutes|[x]")
                                    << QStringLiteral("Undo change of \"no grace below\"");
    QTest::newRow("paste") << QStringLiteral("paste") << QStringLiteral("4|Dan|Speaker")
                           << QStringLiteral("Undo paste");
    QTest::newRow("open") << QStringLiteral("open") << QStringLiteral("1|Eve|Speaker")
                          << QStringLiteral("Undo opening of \"club.csv\"");
    QTest::newRow("recorded time") << QStringLiteral("recorded time")
                                   << QStringLiteral("\u25B6|Ana|Speaker|05 - 07 minutes|[ ]|01 : 05|none")
                                   << QStringLiteral("Undo recorded time");
    // The name confirmed at the prompt after Stop is part of what Stop recorded: one step.
    QTest::newRow("recorded time and the prompt's name")
        << QStringLiteral("recorded time and name")
        << QStringLiteral("\u25B6|Ana Mar\u00eda|Speaker|05 - 07 minutes|[ ]|01 : 05|none")
        << QStringLiteral("Undo recorded time");
}

void TestAgendaEditing::everyChangeUndoesAndRedoes() {
    QFETCH(QString, kind);
    QFETCH(QString, changedRow);
    QFETCH(QString, undoText);
    // The paste that filled the table is itself a step; it is not undone here.
    QCOMPARE(undoButton("undo")->text(), QStringLiteral("Undo paste"));
    QVERIFY(!undoButton("redo")->isEnabled());
    // The speaker whose time is recorded is made current first, which is no change to undo.
    if (kind.startsWith(u"recorded time")) {
        press(Qt::Key_F8);
        QCOMPARE(model()->currentRow(), 0);
    }
    const QString before = shown();
    change(kind);
    const QString after = shown();
    QVERIFY2(after != before, qPrintable(after));
    const QStringList rows = after.split(u'\n');
    QVERIFY2(std::any_of(rows.cbegin(), rows.cend(),
                         [&](const QString& row) { return row.startsWith(changedRow); }),
             qPrintable(after));
    QCOMPARE(undoButton("undo")->text(), undoText);

    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    };
    // Ctrl+Z, then both redo keys in turn, the undo button and the redo button.
    const Step steps[] = {
        {Qt::Key_Z, Qt::ControlModifier, "before"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "after"},
        {Qt::Key_Z, Qt::ControlModifier, "before"},
        {Qt::Key_Y, Qt::ControlModifier, "after"},
    };
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    table()->setFocus();
    for (const Step& step : steps) {
        press(step.key, step.modifiers);
        const bool undone = qstrcmp(step.expected, "before") == 0;
        QCOMPARE(shown(), undone ? before : after);
        if (undone)
            QCOMPARE(undoButton("redo")->text(), QString(undoText).replace(0, 4, QStringLiteral("Redo")));
    }
    undoButton("undo")->click();
    QCOMPARE(shown(), before);
    undoButton("redo")->click();
    QCOMPARE(shown(), after);
}

void TestAgendaEditing::undoKeepsTheCurrentSpeaker() {
    // Ben is next; Ana's row is removed, and comes back with Ctrl+Z: Ben stays the speaker.
    press(Qt::Key_F8);
    press(Qt::Key_F8);
    QCOMPARE(model()->currentRow(), 1);
    table()->selectRow(0);
    button("removeRow")->click();
    QCOMPARE(model()->currentRow(), 0);
    m_window->activateWindow();
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model()->rowCount(), 3);
    QCOMPARE(model()->currentRow(), 1);
    QCOMPARE(model()->headerData(1, Qt::Vertical).toString(), AgendaModel::currentMarker());
    // An undone edit leaves the speaker that came since: Chloé is next, then Ben's name edit is
    // undone.
    QVERIFY(focusCell(1, AgendaModel::NameColumn));
    type(QStringLiteral("Benny"));
    QTest::keyClick(editor(), Qt::Key_Return);
    QTRY_VERIFY(!editor());
    press(Qt::Key_F8);
    QCOMPARE(model()->currentRow(), 2);
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model()->index(1, AgendaModel::NameColumn).data().toString(), QStringLiteral("Ben"));
    QCOMPARE(model()->currentRow(), 2);
}

QTEST_MAIN(TestAgendaEditing)
#include "tst_agenda_editing.moc"
