// The message to the speaker: which texts may be shown (ready ones, the timer's own, within 80
// characters, no control characters, markup as text), and that a message shows on the speaker view
// and in the lectern page's state until the timer clears it, however long the clock runs, from the
// program's own window, the view's Escape and the same key.
#include "TimerUnit_2_1/speaker_message.h"
#include "TimerUnit_2_1/timer_surface.h"
#include "app/clock_panel_menu.h"
#include "lectern_page/lectern_state.h"
#include "speaker_message/speaker_message_dialog.h"
#include "speaker_message/speaker_message_switch.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_switch.h"
#include "support/program_fixture.h"

#include <QContextMenuEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// QtTest stores the data columns by meta-type, so the optional is declared as one; an empty
// optional then stands for a text that may be shown.
Q_DECLARE_METATYPE(std::optional<MessageFault>)

class TestSpeakerMessage : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every data row as well as every plain test, so no message, clock
    // time or open window passes from one row to the next.
    void init() { m_program = std::make_unique<ProgramFixture>(); }
    // Destroying the program here keeps two from existing at once: the assignment in init() builds
    // the new one before it lets go of the old.
    void cleanup() { m_program.reset(); }
    void checksTheTimersText_data();
    void checksTheTimersText();
    void readyMessagesByName_data();
    void readyMessagesByName();
    void showsUntilTheTimerClearsIt();
    void theWindowShowsOrSaysWhyNot();
    void theMenusSendAndClear();

private:
    // Asked of the current form at each call and not kept, because the form is replaced for every
    // row.
    TimerSurface* surface() { return m_program->form().surface(); }
    std::unique_ptr<ProgramFixture> m_program;
};

// A row with a fault leaves "shown" empty, since the test then expects the message that was there
// before.
void TestSpeakerMessage::checksTheTimersText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<MessageFault>>("fault");
    QTest::addColumn<QString>("shown");
    // QtTest wants each value streamed into a row to have its column's exact type, hence this
    // named empty optional and the std::optional() around each fault below.
    const std::optional<MessageFault> none;
    QTest::newRow("words") << u"Two minutes left"_s << none << u"Two minutes left"_s;
    QTest::newRow("outer spaces trimmed") << u"  Smile  "_s << none << u"Smile"_s;
    QTest::newRow("empty") << QString() << std::optional(MessageFault::Empty) << QString();
    QTest::newRow("spaces alone") << u"   "_s << std::optional(MessageFault::Empty) << QString();
    QTest::newRow("80 characters") << QString(80, u'x') << none << QString(80, u'x');
    QTest::newRow("81 characters") << QString(81, u'x') << std::optional(MessageFault::TooLong) << QString();
    // Length is judged after trimming: a space, 80 letters and a space pass as 80.
    QTest::newRow("81 with the spaces trimmed")
        << u' ' + QString(80, u'x') + u' ' << none << QString(80, u'x');
    // Characters, not UTF-16 units: 80 emoji are 160 units.
    QString emoji;
    for (int i = 0; i < 80; ++i)
        emoji += u"🔔"_s;
    // A limit counted with QString::size() would refuse this text from its 41st emoji on, at 82
    // units.
    QTest::newRow("80 emoji") << emoji << none << emoji;
    QTest::newRow("81 emoji") << emoji + u"🔔"_s << std::optional(MessageFault::TooLong) << QString();
    QTest::newRow("Japanese") << u"あと2分です"_s << none << u"あと2分です"_s;
    QTest::newRow("a line break") << u"Two\nminutes"_s << std::optional(MessageFault::ControlCharacter)
                                  << QString();
    QTest::newRow("a tab") << u"Two\tminutes"_s << std::optional(MessageFault::ControlCharacter) << QString();
    // QString keeps its length apart from its contents, so the appended NUL is a real fourth
    // character and does not end the text.
    QTest::newRow("a NUL") << u"Two"_s + QChar(0) << std::optional(MessageFault::ControlCharacter)
                           << QString();
    QTest::newRow("DEL") << u"Two\x7f"_s << std::optional(MessageFault::ControlCharacter) << QString();
    QTest::newRow("C1 control") << u"Two\u0085minutes"_s << std::optional(MessageFault::ControlCharacter)
                                << QString();
    // U+2028 is a separator in Unicode, not a control character, so a check for the control
    // category alone would let it through; it is reported as the same fault.
    QTest::newRow("line separator") << u"Two\u2028minutes"_s << std::optional(MessageFault::ControlCharacter)
                                    << QString();
    // 0xD83D is the first unit of the bell emoji used above (D83D DD14); without its second unit
    // it is no character, and it counts as a ControlCharacter fault.
    QTest::newRow("half a surrogate pair")
        << u"Two"_s + QChar(0xd83d) << std::optional(MessageFault::ControlCharacter) << QString();
    QTest::newRow("a script, as text")
        << u"<script>alert(1)</script>"_s << none << u"<script>alert(1)</script>"_s;
    QTest::newRow("markup, as text") << u"<b>Louder</b> &amp;"_s << none << u"<b>Louder</b> &amp;"_s;
}

// Each text is checked twice: by checkSpeakerMessage() alone, then through the surface, which must
// give the same fault and change its message only when there is none.
void TestSpeakerMessage::checksTheTimersText() {
    QFETCH(QString, typed);
    QFETCH(std::optional<MessageFault>, fault);
    QFETCH(QString, shown);
    QCOMPARE(checkSpeakerMessage(typed).fault, fault);
    // Through the surface: a text refused leaves the one shown before.
    surface()->showReadyMessage(ReadyMessage::Time);
    // The spy starts after the ready message is shown, so that change is not counted and the
    // counts below belong to showMessage() alone.
    QSignalSpy changed(surface(), &TimerSurface::messageChanged);
    QCOMPARE(surface()->showMessage(typed), fault);
    QCOMPARE(surface()->message(), fault ? u"Time"_s : shown);
    // A refused text must not even announce a change; an accepted one announces exactly one.
    QCOMPARE(changed.size(), fault ? 0 : 1);
    if (fault)
        QVERIFY(!messageFaultReason(*fault).isEmpty());
}

// The names are fixed keys, separate from the words shown: "wrap-up" finds a message, its text
// "Wrap up" does not, and "Time" fails where "time" is found.
void TestSpeakerMessage::readyMessagesByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // empty for no ready message
    QTest::newRow("wrap-up") << u"wrap-up"_s << u"Wrap up"_s;
    QTest::newRow("time") << u"time"_s << u"Time"_s;
    QTest::newRow("louder") << u"louder"_s << u"Louder"_s;
    QTest::newRow("slow-down") << u"slow-down"_s << u"Slow down"_s;
    QTest::newRow("its words") << u"Wrap up"_s << QString();
    QTest::newRow("case") << u"Time"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestSpeakerMessage::readyMessagesByName() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    const std::optional<ReadyMessage> ready = readyMessageNamed(name);
    QCOMPARE(ready.has_value(), !text.isEmpty());
    // An unknown name ends the test here, as an empty optional must not be dereferenced below.
    if (!ready)
        return;
    // The name must survive the round trip from text to ReadyMessage and back.
    QCOMPARE(readyMessageName(*ready), name);
    surface()->showReadyMessage(*ready);
    QCOMPARE(surface()->message(), text);
}

// One message is followed through a whole speech, with each step starting from the state the last
// one left, so the order of the blocks matters.
void TestSpeakerMessage::showsUntilTheTimerClearsIt() {
    TForm1& form = m_program->form();
    // The 1 to 2 minute range brings red at 120 seconds, so the 125 seconds run below pass through
    // every signal.
    form.button0102->click();
    auto* views = form.findChild<SpeakerViewSwitch*>();
    views->open();
    SpeakerView* view = views->view();
    QVERIFY(view);
    auto* label = view->findChild<QLabel*>(u"SpeakerMessage"_s);
    QVERIFY(label);
    // QLabel's default format guesses at rich text and would render a message such as
    // "<b>Louder</b>" as markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(!label->isVisible());
    const auto stateMessage = [&] {
        return QJsonDocument::fromJson(lecternStateMessage(*surface())).object().value(u"message"_s);
    };
    // Undefined means the key is absent from the JSON object, which an empty string or null would
    // not satisfy.
    QCOMPARE(stateMessage(), QJsonValue(QJsonValue::Undefined));

    form.StartB->click();
    // showMessage() returns the fault, so an empty optional, negated here, means the text was
    // accepted.
    QVERIFY(!surface()->showMessage(u"<script>alert(1)</script>"_s));
    QVERIFY(label->isVisible());
    QCOMPARE(view->messageText(), u"<script>alert(1)</script>"_s);
    QCOMPARE(stateMessage().toString(), u"<script>alert(1)</script>"_s);
    // Below the clock, within the window, over the bar not at all.
    QVERIFY(view->messageRect().top() > view->clockRect().bottom());
    QVERIFY(view->rect().contains(view->messageRect()));
    QVERIFY(!view->messageRect().intersects(view->barStrip()));
    // Through the signals and Stop it stays: only the timer clears it.
    m_program->seconds(125);
    QCOMPARE(surface()->litSignal(), TimerSignal::Red);
    form.StartB->click();
    QCOMPARE(view->messageText(), u"<script>alert(1)</script>"_s);
    // Blanking hides it with the rest, and brings it back.
    views->toggleBlank();
    QVERIFY(!label->isVisible());
    views->toggleBlank();
    QVERIFY(label->isVisible());
    // Escape on the view clears it everywhere; the next Escape is the full screen's again.
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(surface()->message(), QString());
    QVERIFY(!label->isVisible());
    QCOMPARE(stateMessage(), QJsonValue(QJsonValue::Undefined));
    // The key's switch: a message shown is cleared, and with none it asks.
    auto* message = form.findChild<SpeakerMessageSwitch*>();
    surface()->showReadyMessage(ReadyMessage::SlowDown);
    QCOMPARE(view->messageText(), u"Slow down"_s);
    message->toggle();
    QCOMPARE(view->messageText(), QString());
    // The toggle that cleared the message must not have opened the window too; only the next one,
    // with nothing shown, asks.
    QVERIFY(!message->dialog());
    message->toggle();
    QVERIFY(message->dialog());
}

// The window is taken through a refusal, a correction in the same window, and a ready message sent
// from a newly opened one.
void TestSpeakerMessage::theWindowShowsOrSaysWhyNot() {
    auto* message = m_program->form().findChild<SpeakerMessageSwitch*>();
    message->ask();
    SpeakerMessageDialog* dialog = message->dialog();
    QVERIFY(dialog);
    // Over the limit: the window says why and stays, nothing is shown.
    dialog->textField()->setText(QString(81, u'x'));
    dialog->findChild<QPushButton*>(u"ShowOwnMessage"_s)->click();
    QVERIFY(message->dialog());
    QVERIFY(dialog->refusal().contains(u"80"_s));
    QCOMPARE(surface()->message(), QString());
    dialog->textField()->setText(u"Two minutes"_s);
    dialog->findChild<QPushButton*>(u"ShowOwnMessage"_s)->click();
    QCOMPARE(surface()->message(), u"Two minutes"_s);
    // The window may go only when later events run, so this waits for it; from here on the dialog
    // is fetched again through the switch, as the old pointer may be dead.
    QTRY_VERIFY(!message->dialog());
    // A ready one in a click, in place of the one shown.
    message->ask();
    QVERIFY(message->dialog());
    // Asking again starts with an empty field, not with "Two minutes", though that message is
    // still shown.
    QVERIFY(message->dialog()->textField()->text().isEmpty());
    message->dialog()->findChild<QPushButton*>(u"ReadyMessage-louder"_s)->click();
    QCOMPARE(surface()->message(), u"Louder"_s);
}

namespace {
// Compares the whole text, with the mnemonic's ampersand and the ellipsis, and gives null when no
// item has it.
QAction* actionNamed(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
} // namespace

// Both menus are opened, read and triggered with and without a message shown, and each must act on
// the same surface and the same message window.
void TestSpeakerMessage::theMenusSendAndClear() {
    TForm1& form = m_program->form();
    auto* views = form.findChild<SpeakerViewSwitch*>();
    views->open();
    SpeakerView* view = views->view();
    // Sends the view a right-click's event and returns the menu that is visible afterwards; a menu
    // closed earlier may still be among the view's children, so being found by name is not enough.
    const auto viewMenu = [view]() -> QMenu* {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), view->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(view, &event);
        for (QMenu* menu : view->findChildren<QMenu*>(u"SpeakerViewMenu"_s))
            if (menu->isVisible())
                return menu;
        return nullptr;
    };
    // The view's menu: the ready ones in a submenu, and Escape's clearing beside it.
    QMenu* menu = viewMenu();
    QVERIFY(menu);
    auto* messages = menu->findChild<QMenu*>(u"SpeakerMessageMenu"_s);
    QVERIFY(messages);
    QStringList items;
    for (QAction* action : messages->actions())
        if (!action->isSeparator())
            items << action->text();
    QCOMPARE(items, (QStringList{u"Wrap up"_s, u"Time"_s, u"Louder"_s, u"Slow down"_s, u"&Own message…"_s}));
    auto* clear = menu->findChild<QAction*>(u"ClearMessageAction"_s);
    // With no message shown the item is present but disabled.
    QVERIFY(clear && !clear->isEnabled());
    QCOMPARE(clear->shortcut(), QKeySequence(Qt::Key_Escape));
    actionNamed(messages, u"Louder"_s)->trigger();
    QCOMPARE(surface()->message(), u"Louder"_s);
    menu->close();
    // The menu and its action are looked up again, because whether clearing is enabled depends on
    // the message shown when the menu opens.
    menu = viewMenu();
    clear = menu->findChild<QAction*>(u"ClearMessageAction"_s);
    QVERIFY(clear->isEnabled());
    clear->trigger();
    QCOMPARE(surface()->message(), QString());
    menu->close();
    // "Own message…" asks over the view, where the timer is looking.
    actionNamed(viewMenu()->findChild<QMenu*>(u"SpeakerMessageMenu"_s), u"&Own message…"_s)->trigger();
    auto* message = form.findChild<SpeakerMessageSwitch*>();
    QVERIFY(message->dialog());
    // The window's parent tells where it was asked for: the view here, the main form when the
    // clock panel's item opens it below.
    QCOMPARE(message->dialog()->parentWidget(), view);
    message->dialog()->reject();
    QTRY_VERIFY(!message->dialog());

    // The clock panel's item does what M does, with M beside it.
    const auto panelItem = [&form]() -> QAction* {
        // Emits the surface's own request for the menu, at the panel's centre in screen
        // coordinates, in place of a mouse click.
        emit form.surface()->clockPanelMenuRequested(form.Panel2->mapToGlobal(form.Panel2->rect().center()));
        QMenu* shown = form.findChild<ClockPanelMenu*>()->shownMenu();
        return shown ? shown->findChild<QAction*>(u"SpeakerMessageAction"_s) : nullptr;
    };
    QAction* item = panelItem();
    QVERIFY(item);
    QCOMPARE(item->text(), u"&Message to the speaker…"_s);
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_M));
    item->trigger();
    QVERIFY(message->dialog());
    QCOMPARE(message->dialog()->parentWidget(), &form);
    message->dialog()->findChild<QPushButton*>(u"ReadyMessage-wrap-up"_s)->click();
    QCOMPARE(view->messageText(), u"Wrap up"_s);
    // Fetched anew, since the same item changes its text with the message: it asks when none is
    // shown and clears when one is.
    item = panelItem();
    QCOMPARE(item->text(), u"&Clear message"_s);
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_M));
    item->trigger();
    QCOMPARE(view->messageText(), QString());
}

// QTEST_MAIN creates the QApplication that the widgets need; the moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSpeakerMessage)
#include "tst_speaker_message.moc"
