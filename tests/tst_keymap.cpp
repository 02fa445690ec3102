// The program's keys on each of its windows: F1 to F8 and the clock's correction act the same on the
// main window, the agenda, the speaker view and the lectern page's window; a text field or the
// agenda's cell editor keeps the keys it types and edits with; the agenda's table, focused, takes
// no command key as an edit; Shift+F10 and the menu key open the clock panel's menu with every
// feature's key beside it. A presenter's clicker: Page Down and Page Up act as F1 and F2 wherever
// those act, and B and the full stop blank the speaker view wherever they type no text. M asks for a
// message to the speaker, or clears the one shown, from every window, and types into a field.

#include "agenda/agenda_model.h"
#include "agenda/agenda_switch.h"
#include "agenda/agenda_window.h"
#include "app/clock_panel_menu.h"
#include "lectern_page/lectern_page_switch.h"
#include "lectern_page/lectern_page_window.h"
#include "lectern_page/lectern_service.h"
#include "speaker_message/speaker_message_dialog.h"
#include "speaker_message/speaker_message_switch.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_switch.h"
#include "support/program_fixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// A server for the lectern page's window that listens nowhere.
class QuietService : public LecternService {
public:
    std::optional<QString> start(quint16, int, Events) override {
        m_listening = true;
        return std::nullopt;
    }
    void stop() override { m_listening = false; }
    bool isListening() const override { return m_listening; }
    quint16 port() const override { return 8458; }
    QString viewPath() const override { return u"/V/view"_s; }
    QString overlayPath() const override { return u"/V/overlay"_s; }
    QString controlPath() const override { return u"/C/control"_s; }
    QStringList networkAddresses() const override { return {u"192.168.1.20"_s}; }
    int deviceCount() const override { return 0; }
    void publish(const QByteArray&) override {}
    QImage qrCode(const QString&) const override {
        QImage code(25, 25, QImage::Format_Grayscale8);
        code.fill(Qt::white);
        return code;
    }

private:
    bool m_listening = false;
};

// The windows a key is pressed on, and on the main window the control that has the focus.
const QString mainWindow = u"Form1"_s;
const QString agenda = u"agenda"_s;
const QString speakerView = u"speaker view"_s;
const QString lecternPage = u"lectern page"_s;

// What the keys change, seen from outside.
struct Seen {
    bool running = false;
    bool viewOpen = false;
    bool pageOpen = false;
    bool agendaOpen = false;
    int currentRow = -1;
    int correction = 0;
};

QKeyCombination combination(const QString& name) {
    return QKeySequence(name)[0];
}

QStringList cells(const AgendaModel* model) {
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            shown << model->index(row, column).data().toString();
    return shown;
}
} // namespace

class TestKeymap : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void actsFromEveryWindow_data();
    void actsFromEveryWindow();
    void theCellEditorTypesTheKeys_data();
    void theCellEditorTypesTheKeys();
    void nextSpeakerTakesTheNameBeingTyped();
    void theGraceFieldStepsWithCtrlAndTheArrows();
    void commandKeysOnTheTableChangeNoCell_data();
    void commandKeysOnTheTableChangeNoCell();
    void nextSpeakerWithoutAnAgendaOpensIt();
    void theMenuKeysOpenTheFeaturesMenu_data();
    void theMenuKeysOpenTheFeaturesMenu();
    void noKeyActsUnderAModalWindow();
    void clickerPageKeysActAsF1AndF2_data();
    void clickerPageKeysActAsF1AndF2();
    void thePageKeysInACellEditorLeaveTheTimer();
    void thePageKeysScrollNoWindow();
    void blankKeysBlankTheSpeakerView_data();
    void blankKeysBlankTheSpeakerView();
    void theBlankedViewIsBlackAndComesBack();
    void theMessageKeyAsksOrClears_data();
    void theMessageKeyAsksOrClears();

private:
    TForm1& form() { return m_program->form(); }
    TimerSurface* surface() { return form().surface(); }
    AgendaSwitch* agendaSwitch() { return form().findChild<AgendaSwitch*>(); }
    SpeakerViewSwitch* viewSwitch() { return form().findChild<SpeakerViewSwitch*>(); }
    LecternPageSwitch* pageSwitch() { return form().findChild<LecternPageSwitch*>(); }
    AgendaWindow* openAgendaWithRows();
    QTableView* table() { return agendaSwitch()->window()->findChild<QTableView*>(u"table"_s); }
    // Makes the window `where` names the active one; the widget the keys go to, or nullptr.
    QWidget* activate(const QString& where);
    Seen seen();

    std::unique_ptr<ProgramFixture> m_program;
    QuietService m_service;
};

void TestKeymap::init() {
    m_program = std::make_unique<ProgramFixture>();
    form().show();
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    pageSwitch()->setServiceLoader([this] { return LoadedLecternService{&m_service, QString()}; });
}

void TestKeymap::cleanup() {
    m_program.reset();
}

AgendaWindow* TestKeymap::openAgendaWithRows() {
    agendaSwitch()->open();
    AgendaWindow* window = agendaSwitch()->window();
    window->model()->setAgendaRows({{u"Ana"_s, u"Speaker"_s, std::nullopt, false, std::nullopt},
                                    {u"Ben"_s, u"Evaluator"_s, std::nullopt, false, std::nullopt}});
    return window;
}

QWidget* TestKeymap::activate(const QString& where) {
    QWidget* window = nullptr;
    QWidget* target = nullptr;
    if (where == agenda) {
        window = agendaSwitch()->window();
        target = table();
    } else if (where == speakerView) {
        viewSwitch()->open();
        window = target = viewSwitch()->view();
    } else if (where == lecternPage) {
        pageSwitch()->open();
        window = target = pageSwitch()->window();
    } else if (where == mainWindow) {
        window = target = &form();
    } else {
        // A control of the main window, or of the agenda (its own, beside the table).
        target = form().findChild<QWidget*>(where);
        if (!target && agendaSwitch()->window())
            target = agendaSwitch()->window()->findChild<QWidget*>(where);
        window = target ? target->window() : nullptr;
    }
    if (!window || !target)
        return nullptr;
    window->show();
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return nullptr;
    target->setFocus();
    return QApplication::focusWidget() == target || target == window ? target : nullptr;
}

Seen TestKeymap::seen() {
    Seen now;
    now.running = surface()->isRunning();
    now.viewOpen = viewSwitch()->isOpen();
    now.pageOpen = pageSwitch()->isOpen();
    now.agendaOpen = agendaSwitch()->isOpen();
    now.currentRow = agendaSwitch()->window() ? agendaSwitch()->window()->model()->currentRow() : -1;
    now.correction = surface()->clockCorrection();
    return now;
}

void TestKeymap::actsFromEveryWindow_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("key");
    // The clock runs 20 s before the key, for the correction to move it either way.
    QTest::addColumn<bool>("runFirst");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("viewOpen");
    QTest::addColumn<bool>("pageOpen");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("correction");
    for (const QString& where : {mainWindow, agenda, speakerView, lecternPage}) {
        const QByteArray w = where.toUtf8();
        const bool onView = where == speakerView;
        const bool onPage = where == lecternPage;
        QTest::addRow("%s F1", w.data()) << where << u"F1"_s << false << true << onView << onPage << -1 << 0;
        QTest::addRow("%s F1 stops", w.data())
            << where << u"F1"_s << true << false << onView << onPage << -1 << 0;
        // F5 closes the view when it is open.
        QTest::addRow("%s F5", w.data())
            << where << u"F5"_s << false << false << !onView << onPage << -1 << 0;
        QTest::addRow("%s F6", w.data()) << where << u"F6"_s << false << false << onView << true << -1 << 0;
        QTest::addRow("%s F8", w.data()) << where << u"F8"_s << false << false << onView << onPage << 0 << 0;
        QTest::addRow("%s F8 while running", w.data())
            << where << u"F8"_s << true << true << onView << onPage << -1 << 0;
        QTest::addRow("%s Ctrl+Up", w.data())
            << where << u"Ctrl+Up"_s << true << true << onView << onPage << -1 << 5;
        QTest::addRow("%s Ctrl+Down", w.data())
            << where << u"Ctrl+Down"_s << true << true << onView << onPage << -1 << -5;
        QTest::addRow("%s Ctrl+Up halted", w.data())
            << where << u"Ctrl+Up"_s << false << false << onView << onPage << -1 << 0;
    }
    // The main window's controls that take no F1 to F4 keep them out, and let the others through.
    for (const char* control : {"CDown", "BitBtn1", "Button1", "ColorButton"}) {
        QTest::addRow("%s F1", control)
            << QString::fromLatin1(control) << u"F1"_s << false << false << false << false << -1 << 0;
        QTest::addRow("%s F5", control)
            << QString::fromLatin1(control) << u"F5"_s << false << false << true << false << -1 << 0;
        QTest::addRow("%s F8", control)
            << QString::fromLatin1(control) << u"F8"_s << false << false << false << false << 0 << 0;
    }
    QTest::addRow("StartB Ctrl+Up") << u"StartB"_s << u"Ctrl+Up"_s << true << true << false << false << -1
                                    << 5;
}

void TestKeymap::actsFromEveryWindow() {
    QFETCH(QString, where);
    QFETCH(QString, key);
    QFETCH(bool, runFirst);
    openAgendaWithRows();
    if (runFirst) {
        surface()->command(Qt::Key_F1);
        m_program->seconds(20);
    }
    QWidget* target = activate(where);
    QVERIFY(target);
    const QKeyCombination pressed = combination(key);
    QTest::keyClick(target, pressed.key(), pressed.keyboardModifiers());
    const Seen now = seen();
    QTEST(now.running, "running");
    QTEST(now.viewOpen, "viewOpen");
    QTEST(now.pageOpen, "pageOpen");
    QTEST(now.currentRow, "currentRow");
    QTEST(now.correction, "correction");
    QVERIFY(now.agendaOpen);
}

void TestKeymap::theCellEditorTypesTheKeys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::newRow("+") << u"+"_s << u"Ana+"_s;
    QTest::newRow("-") << u"-"_s << u"Ana-"_s;
    QTest::newRow("F1") << u"F1"_s << u"Ana"_s;
    QTest::newRow("F2") << u"F2"_s << u"Ana"_s;
    QTest::newRow("F4") << u"F4"_s << u"Ana"_s;
    QTest::newRow("Ctrl+Up") << u"Ctrl+Up"_s << u"Ana"_s;
    QTest::newRow("Ctrl+Down") << u"Ctrl+Down"_s << u"Ana"_s;
    QTest::newRow("B") << u"B"_s << u"Anab"_s;
    QTest::newRow(".") << u"."_s << u"Ana."_s;
    QTest::newRow("M") << u"M"_s << u"Anam"_s;
}

void TestKeymap::theCellEditorTypesTheKeys() {
    QFETCH(QString, key);
    QFETCH(QString, typed);
    AgendaWindow* window = openAgendaWithRows();
    surface()->command(Qt::Key_F1);
    m_program->seconds(20);
    QVERIFY(activate(agenda));
    table()->edit(window->model()->index(0, AgendaModel::NameColumn));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->end(false);
    const QKeyCombination pressed = combination(key);
    QTest::keyClick(editor, pressed.key(), pressed.keyboardModifiers());
    QCOMPARE(editor->text(), typed);
    QVERIFY(surface()->isRunning());
    QCOMPARE(surface()->clockCorrection(), 0);
    QCOMPARE(surface()->clockText(), u"00 : 20"_s);
    QCOMPARE(QApplication::focusWidget(), editor);
}

void TestKeymap::nextSpeakerTakesTheNameBeingTyped() {
    AgendaWindow* window = openAgendaWithRows();
    QVERIFY(activate(agenda));
    table()->edit(window->model()->index(0, AgendaModel::NameColumn));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->setText(u"Ana Maria"_s);
    QTest::keyClick(editor, Qt::Key_F8);
    QCOMPARE(window->model()->currentRow(), 0);
    QTRY_COMPARE(window->model()->index(0, AgendaModel::NameColumn).data().toString(), u"Ana Maria"_s);
}

void TestKeymap::theGraceFieldStepsWithCtrlAndTheArrows() {
    AgendaWindow* window = openAgendaWithRows();
    surface()->command(Qt::Key_F1);
    m_program->seconds(20);
    QVERIFY(activate(agenda));
    auto* grace = window->findChild<QSpinBox*>(u"grace"_s);
    QVERIFY(grace && grace->isEnabled());
    grace->setFocus();
    const int before = grace->value();
    QTest::keyClick(grace, Qt::Key_Up, Qt::ControlModifier);
    QVERIFY(grace->value() > before);
    QCOMPARE(surface()->clockCorrection(), 0);
    QTest::keyClick(grace, Qt::Key_F1);
    QVERIFY(surface()->isRunning());
}

void TestKeymap::commandKeysOnTheTableChangeNoCell_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "Ctrl+Up", "Ctrl+Down"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

void TestKeymap::commandKeysOnTheTableChangeNoCell() {
    QFETCH(QString, key);
    AgendaWindow* window = openAgendaWithRows();
    QVERIFY(activate(agenda));
    table()->setCurrentIndex(window->model()->index(1, AgendaModel::NameColumn));
    const QStringList before = cells(window->model());
    const QKeyCombination pressed = combination(key);
    QTest::keyClick(table(), pressed.key(), pressed.keyboardModifiers());
    // No editor opened: the table keeps the keyboard.
    QCOMPARE(QApplication::focusWidget(), table());
    QCOMPARE(table()->currentIndex(), window->model()->index(1, AgendaModel::NameColumn));
    QCOMPARE(cells(window->model()), before);
}

void TestKeymap::nextSpeakerWithoutAnAgendaOpensIt() {
    QVERIFY(activate(mainWindow));
    QVERIFY(!agendaSwitch()->window());
    QTest::keyClick(&form(), Qt::Key_F8);
    QVERIFY(agendaSwitch()->isOpen());
    QCOMPARE(agendaSwitch()->window()->model()->rowCount(), 0);
}

void TestKeymap::theMenuKeysOpenTheFeaturesMenu_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("key");
    QTest::newRow("Shift+F10") << mainWindow << u"Shift+F10"_s;
    QTest::newRow("Menu") << mainWindow << u"Menu"_s;
    QTest::newRow("Shift+F10 on Start") << u"StartB"_s << u"Shift+F10"_s;
}

void TestKeymap::theMenuKeysOpenTheFeaturesMenu() {
    QFETCH(QString, where);
    QFETCH(QString, key);
    QWidget* target = activate(where);
    QVERIFY(target);
    QVERIFY(form().findChild<QWidget*>(u"Panel2"_s)->toolTip().contains(u"Shift+F10"_s));
    const QKeyCombination pressed = combination(key);
    QTest::keyClick(target, pressed.key(), pressed.keyboardModifiers());
    QMenu* menu = form().findChild<ClockPanelMenu*>()->shownMenu();
    QVERIFY(menu);
    // At the clock panel.
    QWidget* panel = form().findChild<QWidget*>(u"Panel2"_s);
    QVERIFY(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()).contains(menu->pos()));
    QList<QKeySequence> shown;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            shown << action->shortcut();
    const QList<QKeySequence> keys = {
        QKeySequence(u"F5"_s), QKeySequence(u"F6"_s), QKeySequence(u"F7"_s), QKeySequence(u"F8"_s),
        QKeySequence(u"Ctrl+Up"_s), QKeySequence(u"Ctrl+Down"_s), QKeySequence(u"B"_s), QKeySequence(u"M"_s),
        // The view's signal names: N is a key of the view alone.
        QKeySequence(), QKeySequence(u"F9"_s)};
    QCOMPARE(shown, keys);
    // A key of the menu's, typed while it is open, acts once: the speaker view opens.
    QTest::keyClick(menu, Qt::Key_F5);
    QVERIFY(viewSwitch()->isOpen());
}

void TestKeymap::noKeyActsUnderAModalWindow() {
    openAgendaWithRows();
    QVERIFY(activate(agenda));
    QDialog modal(agendaSwitch()->window());
    modal.setModal(true);
    modal.show();
    QVERIFY(QTest::qWaitForWindowActive(&modal));
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F5, Qt::Key_F6, Qt::Key_F8})
        QTest::keyClick(&modal, key);
    const Seen now = seen();
    QVERIFY(!now.running && !now.viewOpen && !now.pageOpen);
    QCOMPARE(now.currentRow, -1);
}

void TestKeymap::clickerPageKeysActAsF1AndF2_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("key");
    // Before the key: the clock at rest, running for 20 s, or run for 20 s and stopped.
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("clock");
    const QString rest = u"00 : 00"_s;
    const QString twenty = u"00 : 20"_s;
    // Where F1 and F2 act: the main window, its controls that take the keys, the agenda's table
    // and buttons, the speaker view, the lectern page's window.
    for (const char* where : {"Form1", "StartB", "StopB", "Button2", "PlaySounds", "Recordtimes",
                              "button0608", "agenda", "addRow", "speaker view", "lectern page"}) {
        const QString w = QString::fromLatin1(where);
        QTest::addRow("%s PgDown starts", where) << w << u"PgDown"_s << u"rest"_s << true << rest;
        QTest::addRow("%s PgUp", where) << w << u"PgUp"_s << u"stopped"_s << false << rest;
        // The report's button, the check boxes and the ranges are disabled while the clock runs.
        if (QByteArrayView(where).startsWith("button") || w == u"Button2" || w == u"PlaySounds" ||
            w == u"Recordtimes")
            continue;
        QTest::addRow("%s PgDown stops", where) << w << u"PgDown"_s << u"running"_s << false << twenty;
        QTest::addRow("%s PgUp running", where) << w << u"PgUp"_s << u"running"_s << true << twenty;
    }
    // Where F1 and F2 do nothing, Page Down and Page Up do nothing either: the main window's
    // controls that take no function keys, and the spin edits, where the page keys step the value.
    for (const char* where : {"CDown", "BitBtn1", "Button1", "ColorButton", "PostSpinEdit", "grace"}) {
        const QString w = QString::fromLatin1(where);
        for (const char* key : {"F1", "PgDown"})
            QTest::addRow("%s %s", where, key) << w << QString::fromLatin1(key) << u"rest"_s << false << rest;
        for (const char* key : {"F2", "PgUp"})
            QTest::addRow("%s %s", where, key)
                << w << QString::fromLatin1(key) << u"stopped"_s << false << twenty;
    }
}

void TestKeymap::clickerPageKeysActAsF1AndF2() {
    QFETCH(QString, where);
    QFETCH(QString, key);
    QFETCH(QString, before);
    openAgendaWithRows();
    if (before != u"rest") {
        surface()->command(Qt::Key_F1);
        m_program->seconds(20);
    }
    if (before == u"stopped")
        surface()->command(Qt::Key_F1);
    QWidget* target = activate(where);
    QVERIFY(target);
    const QKeyCombination pressed = combination(key);
    QTest::keyClick(target, pressed.key(), pressed.keyboardModifiers());
    QTEST(surface()->isRunning(), "running");
    QTEST(surface()->clockText(), "clock");
    QVERIFY(agendaSwitch()->isOpen());
}

void TestKeymap::thePageKeysInACellEditorLeaveTheTimer() {
    AgendaWindow* window = openAgendaWithRows();
    surface()->command(Qt::Key_F1);
    m_program->seconds(20);
    QVERIFY(activate(agenda));
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
        table()->edit(window->model()->index(0, AgendaModel::NameColumn));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClick(editor, key);
        QVERIFY(surface()->isRunning());
        QCOMPARE(surface()->clockText(), u"00 : 20"_s);
        QCOMPARE(window->model()->index(0, AgendaModel::NameColumn).data().toString(), u"Ana"_s);
    }
}

void TestKeymap::thePageKeysScrollNoWindow() {
    // A main window smaller than its controls scrolls; a page key left by CntDown moves nothing.
    form().resize(400, 300);
    auto* scroll = form().findChild<QScrollArea*>();
    QVERIFY(scroll);
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QVERIFY(activate(u"CDown"_s));
    const int top = scroll->verticalScrollBar()->value();
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageDown}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(scroll->verticalScrollBar()->value(), top);
    }
    QVERIFY(!surface()->isRunning());
}

void TestKeymap::blankKeysBlankTheSpeakerView_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("blanked");
    // Where nothing takes typed text, both keys blank the view.
    for (const char* where :
         {"Form1", "StartB", "CDown", "ColorButton", "addRow", "speaker view", "lectern page"})
        for (const char* key : {"B", "."})
            QTest::addRow("%s %s", where, key)
                << QString::fromLatin1(where) << QString::fromLatin1(key) << true;
    // The agenda's table starts editing a cell with a letter, and a spin edit types: B stays theirs.
    // The table takes no full stop, which blanks from it.
    QTest::newRow("agenda B") << agenda << u"B"_s << false;
    QTest::newRow("agenda .") << agenda << u"."_s << true;
    QTest::newRow("PostSpinEdit B") << u"PostSpinEdit"_s << u"B"_s << false;
    QTest::newRow("grace .") << u"grace"_s << u"."_s << false;
    // With a modifier the key is another one.
    QTest::newRow("Form1 Ctrl+B") << mainWindow << u"Ctrl+B"_s << false;
}

void TestKeymap::blankKeysBlankTheSpeakerView() {
    QFETCH(QString, where);
    QFETCH(QString, key);
    QFETCH(bool, blanked);
    AgendaWindow* window = openAgendaWithRows();
    viewSwitch()->open();
    QWidget* target = activate(where);
    QVERIFY(target);
    if (where == agenda)
        table()->setCurrentIndex(window->model()->index(1, AgendaModel::NameColumn));
    const QKeyCombination pressed = combination(key);
    QTest::keyClick(target, pressed.key(), pressed.keyboardModifiers());
    QCOMPARE(viewSwitch()->view()->isBlanked(), blanked);
    if (where == agenda && !blanked) {
        // The letter began the name's editor instead.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), u"b"_s);
        return;
    }
    // Pressed again, the key brings the view back.
    QTest::keyClick(target, pressed.key(), pressed.keyboardModifiers());
    QVERIFY(!viewSwitch()->view()->isBlanked());
}

void TestKeymap::theBlankedViewIsBlackAndComesBack() {
    // A closed view has nothing to blank: B leaves it closed, and it opens showing the clock.
    QVERIFY(activate(mainWindow));
    QTest::keyClick(&form(), Qt::Key_B);
    QVERIFY(!viewSwitch()->isOpen());
    surface()->command(Qt::Key_F1);
    m_program->seconds(20);
    viewSwitch()->open();
    SpeakerView* view = viewSwitch()->view();
    QVERIFY(view && !view->isBlanked());
    const QImage shown = view->grab().toImage();
    const auto allBlack = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::black))
                    return false;
        return true;
    };
    QVERIFY(!allBlack(shown));
    QTest::keyClick(&form(), Qt::Key_Period);
    QVERIFY(allBlack(view->grab().toImage()));
    // The clock runs on under the black: F1 still stops it, and the menu shows the view blanked.
    m_program->seconds(5);
    QTest::keyClick(&form(), Qt::Key_F1);
    QVERIFY(!surface()->isRunning());
    QVERIFY(allBlack(view->grab().toImage()));
    QTest::keyClick(&form(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = form().findChild<ClockPanelMenu*>()->shownMenu();
    QVERIFY(menu);
    QAction* blankItem = nullptr;
    for (QAction* action : menu->actions())
        if (action->shortcut() == QKeySequence(u"B"_s))
            blankItem = action;
    QVERIFY(blankItem && blankItem->isEnabled() && blankItem->isChecked());
    menu->close();
    QTest::keyClick(&form(), Qt::Key_Period);
    QVERIFY(!allBlack(view->grab().toImage()));
    QCOMPARE(view->clockText(), u"00 : 25"_s);
    // Closed blanked, the view opens again with the clock.
    QTest::keyClick(&form(), Qt::Key_B);
    QVERIFY(view->isBlanked());
    viewSwitch()->close();
    viewSwitch()->open();
    QVERIFY(!view->isBlanked());
    QVERIFY(!allBlack(view->grab().toImage()));
}

void TestKeymap::theMessageKeyAsksOrClears_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("shownFirst");
    // The agenda's table keeps M, as B: a letter there begins a name.
    QTest::addColumn<bool>("acts");
    for (const QString& where : {mainWindow, agenda, speakerView, lecternPage, u"StartB"_s}) {
        const QByteArray w = where.toUtf8();
        QTest::addRow("%s asks", w.data()) << where << false << (where != agenda);
        QTest::addRow("%s clears", w.data()) << where << true << (where != agenda);
    }
}

void TestKeymap::theMessageKeyAsksOrClears() {
    QFETCH(QString, where);
    QFETCH(bool, shownFirst);
    QFETCH(bool, acts);
    openAgendaWithRows();
    auto* message = form().findChild<SpeakerMessageSwitch*>();
    QVERIFY(message);
    if (shownFirst)
        surface()->showReadyMessage(ReadyMessage::Louder);
    QWidget* target = activate(where);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_M);
    if (!acts) {
        QCOMPARE(surface()->message(), shownFirst ? u"Louder"_s : QString());
        QVERIFY(!message->dialog());
        return;
    }
    if (shownFirst) {
        QCOMPARE(surface()->message(), QString());
        QVERIFY(!message->dialog());
        return;
    }
    QVERIFY(message->dialog());
    // The window asks over the main window, its field ready for the text; M there is a letter.
    QCOMPARE(message->dialog()->parentWidget(), &form());
    QTRY_COMPARE(QApplication::focusWidget(), message->dialog()->textField());
    QTest::keyClick(message->dialog()->textField(), Qt::Key_M);
    QCOMPARE(message->dialog()->textField()->text(), u"m"_s);
    QVERIFY(message->dialog());
    QCOMPARE(surface()->message(), QString());
}

QTEST_MAIN(TestKeymap)
#include "tst_keymap.moc"
