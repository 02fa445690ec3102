// The lectern page's window and switch on the program's side, with a server of the test's own:
// F6 and the clock panel's menu open it and start sharing, what it shows, the state the pages get,
// the control page's commands taking the keys' path, and every way the sharing ends.

#include "TimerUnit_2_1/timer_surface.h"
#include "app/clock_panel_menu.h"
#include "app/translations.h"
#include "lectern_page/lectern_page_switch.h"
#include "lectern_page/lectern_page_window.h"
#include "lectern_page/lectern_service.h"
#include "report/input_query.h"
#include "report/memo.h"
#include "report/tform2.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// A server that records what the program asks of it.
class FakeService : public LecternService {
public:
    // What was asked for is noted before the failure is looked at, so a test can see the attempt
    // either way. After a failure `listening` stays false and `port` gives 0.
    std::optional<QString> start(quint16 firstPort, int ports, Events e) override {
        startedOn = firstPort;
        portCount = ports;
        // Kept beyond `stop`, so a test can call the program's handlers as a page would, even with
        // a command that arrives after the sharing has ended.
        events = std::move(e);
        if (failure)
            return failure;
        listening = true;
        return std::nullopt;
    }
    // Counted and not just noted, so a test can tell one stop from a repeated one.
    void stop() override {
        ++stops;
        listening = false;
    }
    bool isListening() const override { return listening; }
    // One above the first port the program asks for. An address that shows 8458 must therefore
    // have been built from the port really taken and not from the one requested.
    quint16 port() const override { return listening ? 8458 : 0; }
    QString viewPath() const override { return QStringLiteral("/VIEWKEY/view"); }
    QString overlayPath() const override { return QStringLiteral("/VIEWKEY/overlay"); }
    QString controlPath() const override { return QStringLiteral("/CONTROLKEY/control"); }
    QStringList networkAddresses() const override { return addresses; }
    int deviceCount() const override { return devices; }
    // Stored as parsed objects, so comparisons don't depend on the order or spacing of the JSON.
    // Text that is not a JSON object would show up as an empty one.
    void publish(const QByteArray& state) override {
        published.append(QJsonDocument::fromJson(state).object());
    }
    // A blank square of 25 pixels in place of a real code: enough to check how far the window
    // enlarges it. The text is noted in `coded`, which is mutable because this method is const.
    QImage qrCode(const QString& text) const override {
        coded.append(text);
        QImage code(25, 25, QImage::Format_Grayscale8);
        code.fill(Qt::white);
        return code;
    }

    // Set by a test before the window opens, to make `start` fail with this text.
    std::optional<QString> failure;
    // Two networks, so there is one to start with and one to change to. A test empties the list to
    // stand for a computer on no network.
    QStringList addresses{QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.7")};
    int devices = 0;
    quint16 startedOn = 0;
    int portCount = 0;
    Events events;
    bool listening = false;
    int stops = 0;
    QList<QJsonObject> published;
    mutable QStringList coded;
};

// The exact state expected, with neither "overtime" nor "message". As whole objects are compared,
// a check against it also fails when one of those is there uncalled for.
QJsonObject state(const QString& clock, const QString& signal, const QString& colour, bool running, int min,
                  int max) {
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("state")},
        {QStringLiteral("clock"), clock},
        {QStringLiteral("signal"), signal},
        {QStringLiteral("colour"), colour},
        {QStringLiteral("running"), running},
        {QStringLiteral("range"), QJsonObject{{QStringLiteral("min"), min}, {QStringLiteral("max"), max}}}};
}

} // namespace

// Each test works on the real main window with FakeService behind it. The tests call the handlers
// in `events` where a page would send something, and read `published` for what the pages would
// get.
class TestLecternPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensFromTheKeyAndTheClockPanelsMenu_data();
    void opensFromTheKeyAndTheClockPanelsMenu();
    void showsTheAddressesAndCodesOfTheChosenNetwork();
    void pagesGetEachChangeOnceWithinTheEvent();
    void overtimeGoesOutWithTheState();
    void commandsTakeTheFunctionKeysPath();
    void messagesFromPagesReachTheSpeaker_data();
    void messagesFromPagesReachTheSpeaker();
    void buttonsMoveTheClockThroughTheKeymap();
    void theNamePromptHoldsOffTheTimersCommands();
    void devicesConnectedAreCounted();
    void sharingEnds_data();
    void sharingEnds();
    void theEndOfTheMainWindowEndsTheSharing();
    void whatKeepsPhonesAwayIsSaid_data();
    void whatKeepsPhonesAwayIsSaid();

private:
    // Looked up as a child of the main window, so the pointer is good only as long as `m_program`
    // lives.
    LecternPageSwitch* pageSwitch() { return m_program->form().findChild<LecternPageSwitch*>(); }
    LecternPageWindow* openWithF6();
    std::unique_ptr<ProgramFixture> m_program;
    std::unique_ptr<FakeService> m_service;
};

// English as the program speaks it, with its forms of the texts that count ("1 row", "3 rows").
void TestLecternPage::initTestCase() {
    installTranslations({});
}

void TestLecternPage::init() {
    m_program = std::make_unique<ProgramFixture>();
    m_service = std::make_unique<FakeService>();
    // Put in place before any test presses F6, so that the program gets the fake when it first
    // asks for a service. The lambda reads `m_service` when it is called, and the service stays
    // owned by the test.
    pageSwitch()->setServiceLoader([this] { return LoadedLecternService{m_service.get(), QString()}; });
    TForm1& form = m_program->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// The program goes first: it holds a bare pointer to the service and stops it when it ends, so the
// service must still be there at that moment.
void TestLecternPage::cleanup() {
    m_program.reset();
    m_service.reset();
}

// Gives a null pointer when the main window does not become active or the page's window is not
// shown. It cannot use QVERIFY itself, since that macro returns without a value, so the callers
// check the result.
LecternPageWindow* TestLecternPage::openWithF6() {
    TForm1& form = m_program->form();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return nullptr;
    // Sent to the window and not to a widget, so the key is handed out by Qt as a pressed one is.
    // The window must be active for that, hence the wait above.
    QTest::keyClick(form.windowHandle(), Qt::Key_F6);
    LecternPageWindow* window = pageSwitch()->window();
    return window && window->isVisible() ? window : nullptr;
}

void TestLecternPage::opensFromTheKeyAndTheClockPanelsMenu_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("F6") << false;
    QTest::newRow("clock panel's menu") << true;
}

void TestLecternPage::opensFromTheKeyAndTheClockPanelsMenu() {
    QFETCH(bool, fromMenu);
    TForm1& form = m_program->form();
    QCOMPARE(m_service->startedOn, 0); // nothing listens before the window opens
    LecternPageWindow* window = nullptr;
    if (fromMenu) {
        // A right-click on the clock's label reaches the panel's menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                form.Label1->mapToGlobal(QPoint(5, 5)));
        // `sendEvent` returns after the event has been handled, so the menu can be asked for on
        // the next line without waiting.
        QApplication::sendEvent(form.Label1, &event);
        QMenu* menu = form.findChild<ClockPanelMenu*>()->shownMenu();
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        // Checked before the entries are reached by index, so a shorter menu fails the test and
        // does not crash it.
        QVERIFY(actions.size() >= 2);
        // The entries are known by their shortcuts and not by their texts: F5 comes first and F6,
        // the lectern page, second.
        QCOMPARE(actions[0]->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(actions[1]->shortcut(), QKeySequence(Qt::Key_F6));
        actions[1]->trigger();
        window = pageSwitch()->window();
    } else {
        window = openWithF6();
    }
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Lecternlamp lectern page"));
    QCOMPARE(window->parentWidget(), &form);
    // The first port and a count of 20 cover 8457 to 8476, the range named in the message for when
    // none is free.
    QCOMPARE(m_service->startedOn, quint16(8457));
    QCOMPARE(m_service->portCount, 20);
    QVERIFY(m_service->listening);
    // The timer has to stay usable while the page is shared, so the window must not block the main
    // one.
    QVERIFY(!window->isModal());
}

void TestLecternPage::showsTheAddressesAndCodesOfTheChosenNetwork() {
    LecternPageWindow* window = openWithF6();
    QVERIFY(window);
    // The first address of the list is chosen at the start, and the port is the one the service
    // reports.
    QCOMPARE(window->viewAddress(), QStringLiteral("http://192.168.1.20:8458/VIEWKEY/view"));
    QCOMPARE(window->controlAddress(), QStringLiteral("http://192.168.1.20:8458/CONTROLKEY/control"));
    // The overlay's address names this computer itself and not the chosen network, unlike the
    // other two.
    QCOMPARE(window->overlayAddress(), QStringLiteral("http://127.0.0.1:8458/VIEWKEY/overlay"));
    QVERIFY(window->statusText().contains(QStringLiteral("8458")));
    // The codes are of the addresses shown, and large enough to be read from a step away.
    auto* viewCode = window->findChild<QLabel*>(QStringLiteral("viewCode"));
    QVERIFY(!viewCode->pixmap().isNull());
    QVERIFY(viewCode->pixmap().width() >= 100);
    // A whole multiple of the 25 pixels keeps every square of the code the same size. With the
    // minimum of 100, each is at least 4 pixels wide.
    QCOMPARE(viewCode->pixmap().width() % 25, 0);
    QVERIFY(m_service->coded.contains(window->viewAddress()));
    QVERIFY(m_service->coded.contains(window->controlAddress()));

    auto* networks = window->findChild<QComboBox*>(QStringLiteral("networks"));
    networks->setCurrentIndex(1);
    QCOMPARE(window->viewAddress(), QStringLiteral("http://10.0.0.7:8458/VIEWKEY/view"));
    QCOMPARE(window->controlAddress(), QStringLiteral("http://10.0.0.7:8458/CONTROLKEY/control"));
    // `coded` collects every text since the start, but this address did not exist before the
    // change, so its code must have been drawn anew.
    QVERIFY(m_service->coded.contains(QStringLiteral("http://10.0.0.7:8458/CONTROLKEY/control")));
}

void TestLecternPage::pagesGetEachChangeOnceWithinTheEvent() {
    QVERIFY(openWithF6());
    // At once, the state as it is.
    QCOMPARE(m_service->published.size(), 1);
    // The state before the start: no signal, the colour black, the clock at zero and the range of
    // 4 to 6 minutes.
    QCOMPARE(m_service->published.last(), state(QStringLiteral("00 : 00"), QStringLiteral("none"),
                                                QStringLiteral("#000000"), false, 4, 6));
    TForm1& form = m_program->form();
    form.StartB->click();
    // A change is not published on the spot but by a posted event, which collects what else
    // changes in the meantime. Without this call the checks would still see the old state.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_service->published.last(),
             state(QStringLiteral("00 : 00"), QStringLiteral("none"), QStringLiteral("#000000"), true, 4, 6));
    m_program->seconds(239);
    // Emptied right before the tick, so the count below belongs to that second alone. 239 s have
    // passed, and one more makes 240 s, the 4 minutes at which green lights.
    m_service->published.clear();
    m_program->advance(1000);
    // The tick's changes (clock text and green lit) go out as one message, before the next event.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_service->published.size(), 1);
    QCOMPARE(m_service->published.last(), state(QStringLiteral("04 : 00"), QStringLiteral("green"),
                                                QStringLiteral("#00ff00"), true, 4, 6));
    // 59 s more, and the tick after them reaches 300 s. That is 5 minutes, halfway between 4 and
    // 6, where yellow takes over from green.
    m_program->seconds(59);
    m_service->published.clear();
    // Green goes out and yellow lights in one tick: the pages never see the dark moment between.
    m_program->advance(1000);
    QCoreApplication::sendPostedEvents();
    // One message for the whole change of light. Two would mean that the state with no light on
    // had gone out as well.
    QCOMPARE(m_service->published.size(), 1);
    QCOMPARE(m_service->published.last()[QStringLiteral("signal")], QStringLiteral("yellow"));
    QCOMPARE(m_service->published.last()[QStringLiteral("colour")], QStringLiteral("#ffff00"));
}

void TestLecternPage::overtimeGoesOutWithTheState() {
    QVERIFY(openWithF6());
    TForm1& form = m_program->form();
    form.StartB->click();
    // Red at 360 s, overtime under club rules 30 s later.
    m_program->seconds(389);
    QCoreApplication::sendPostedEvents();
    // At 389 s, one second early, the member is missing altogether; it is not sent as false.
    QVERIFY(!m_service->published.last().contains(QStringLiteral("overtime")));
    // The 390th second is 360 + 30, so the clock reads 06 : 30 and "overtime" appears beside the
    // red signal.
    m_program->advance(1000);
    QCoreApplication::sendPostedEvents();
    QJsonObject expected =
        state(QStringLiteral("06 : 30"), QStringLiteral("red"), QStringLiteral("#ff0000"), true, 4, 6);
    expected.insert(QStringLiteral("overtime"), true);
    QCOMPARE(m_service->published.last(), expected);
    // Stopping takes the member out again, so the pages don't go on showing an overtime for a
    // clock that stands still.
    form.StopB->click();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!m_service->published.last().contains(QStringLiteral("overtime")));
}

void TestLecternPage::commandsTakeTheFunctionKeysPath() {
    QVERIFY(openWithF6());
    TForm1& form = m_program->form();
    TimerSurface* surface = form.surface();
    // The handler the program gave the service at the start; calling it is what a page's command
    // comes down to.
    const auto command = m_service->events.command;
    command(Qt::Key_F1);
    QVERIFY(surface->isRunning());
    // 75 s make 01 : 15. The second F1 stops the clock and leaves that time standing, so F1 works
    // as a switch for both.
    m_program->seconds(75);
    command(Qt::Key_F1);
    QVERIFY(!surface->isRunning());
    QCOMPARE(surface->clockText(), QStringLiteral("01 : 15"));
    command(Qt::Key_F2);
    QCOMPARE(surface->clockText(), QStringLiteral("00 : 00"));
    // The range is compared by its id before and after, so the test doesn't depend on which one F4
    // moves on to.
    const int range = surface->selectedRange().id;
    command(Qt::Key_F4);
    QVERIFY(surface->selectedRange().id != range);
    // Nothing beyond the four keys reaches the main window.
    command(Qt::Key_F5);
    command(Qt::Key_Escape);
    // F5 and Escape have meanings of their own in the program's windows, so a page must not be
    // able to send them.
    QVERIFY(!surface->isRunning());
}

void TestLecternPage::messagesFromPagesReachTheSpeaker_data() {
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the state's message, empty for none
    QTest::addColumn<QString>("error"); // the refusal's name, empty when shown
    QTest::addColumn<QString>("reason");
    // The page sends the name "time" and the program turns it into the text "Time", so the wording
    // is decided by the program and not by the page.
    QTest::newRow("ready") << QStringLiteral("time") << QString() << QStringLiteral("Time") << QString()
                           << QString();
    // The blanks at the ends are cut off, while the markup stays in the text as typed.
    QTest::newRow("own text") << QString() << QStringLiteral(" <i>Smile</i> ")
                              << QStringLiteral("<i>Smile</i>") << QString() << QString();
    QTest::newRow("unknown ready") << QStringLiteral("applause") << QString() << QString()
                                   << QStringLiteral("unknown message")
                                   << QStringLiteral("There is no such ready message");
    // One character over the limit of 80, which the reason states.
    QTest::newRow("too long") << QString() << QString(81, u'x') << QString() << QStringLiteral("too long")
                              << QStringLiteral("The message is too long: at most 80 characters");
    QTest::newRow("a line break")
        << QString() << QStringLiteral("a\nb") << QString() << QStringLiteral("control character")
        << QStringLiteral("The message cannot hold a line break, a tab or another control character");
    // With neither a name nor a text the message counts as an empty text, not as an unknown ready
    // one.
    QTest::newRow("empty") << QString() << QString() << QString() << QStringLiteral("empty")
                           << QStringLiteral("The message is empty: type a few words");
}

void TestLecternPage::messagesFromPagesReachTheSpeaker() {
    QFETCH(QString, ready);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    QFETCH(QString, reason);
    QVERIFY(openWithF6());
    TimerSurface* surface = m_program->form().surface();
    // Lets the state from the opening go out before the list is emptied. Otherwise it could be
    // counted as the message's own.
    QCoreApplication::sendPostedEvents();
    m_service->published.clear();
    const std::optional<LecternService::MessageRefusal> refusal = m_service->events.message(ready, text);
    QCoreApplication::sendPostedEvents();
    // Holds for both outcomes: for a refused message `shown` is empty, so the speaker must see
    // nothing of it.
    QCOMPARE(surface->message(), shown);
    if (error.isEmpty()) {
        QVERIFY(!refusal);
        // Showing a message gives a single state, which already carries it.
        QCOMPARE(m_service->published.size(), 1);
        QCOMPARE(m_service->published.last().value(QStringLiteral("message")).toString(), shown);
        // Cleared from a page: the state leaves it out.
        m_service->events.clearMessage();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(surface->message(), QString());
        QVERIFY(!m_service->published.last().contains(QStringLiteral("message")));
        return;
    }
    QVERIFY(refusal);
    QCOMPARE(refusal->error, error);
    QCOMPARE(refusal->reason, reason);
    // A refusal changes nothing on the timer, so the pages get no new state either.
    QVERIFY(m_service->published.isEmpty());
}

void TestLecternPage::buttonsMoveTheClockThroughTheKeymap() {
    // A button's Ctrl+Up and Ctrl+Down by HTTP reach the program's keymap as the keys do: five
    // seconds on the running clock, each way.
    QVERIFY(openWithF6());
    TimerSurface* surface = m_program->form().surface();
    const auto command = m_service->events.command;
    command(Qt::Key_F1);
    // 20 s on the clock; Ctrl+Up makes it 25, and Ctrl+Down twice takes it to 20 and then to 15.
    m_program->seconds(20);
    command(QKeyCombination(Qt::ControlModifier, Qt::Key_Up).toCombined());
    QCOMPARE(surface->clockText(), QStringLiteral("00 : 25"));
    command(QKeyCombination(Qt::ControlModifier, Qt::Key_Down).toCombined());
    command(QKeyCombination(Qt::ControlModifier, Qt::Key_Down).toCombined());
    QCOMPARE(surface->clockText(), QStringLiteral("00 : 15"));
    // Other keys, with Ctrl or without, do nothing.
    command(QKeyCombination(Qt::ControlModifier, Qt::Key_F1).toCombined());
    command(QKeyCombination(Qt::ShiftModifier, Qt::Key_Up).toCombined());
    // Ctrl+F1 taken for a plain F1 would have stopped the clock, and Shift+Up taken for Ctrl+Up
    // would have moved it to 20. The modifiers must match as well as the key.
    QVERIFY(surface->isRunning());
    QCOMPARE(surface->clockText(), QStringLiteral("00 : 15"));
}

void TestLecternPage::theNamePromptHoldsOffTheTimersCommands() {
    // With Record Times, Stop asks for the name and the line takes the clock as the prompt closes:
    // a phone's Start under the prompt would put the next speech's time in the line, so the
    // commands that work the timer are refused, as the keys are, while the message still goes.
    QVERIFY(openWithF6());
    TForm1& form = m_program->form();
    TimerSurface* surface = form.surface();
    // Record Times makes Stop ask for a name, and the 5 to 7 minutes chosen next are what the line
    // later shows as [5/7].
    form.Recordtimes->setChecked(true);
    form.findChild<QRadioButton*>(QStringLiteral("button0507"))->setChecked(true);
    const auto command = m_service->events.command;
    // The handler gives a refusal or nothing, so the negation means that the key was run.
    QVERIFY(!command(Qt::Key_F1));
    m_program->seconds(75);
    // All the keys that work the timer: the five function keys and the two that move the clock.
    const QList<int> timersCommands{Qt::Key_F1,
                                    Qt::Key_F2,
                                    Qt::Key_F3,
                                    Qt::Key_F4,
                                    Qt::Key_F8,
                                    QKeyCombination(Qt::ControlModifier, Qt::Key_Up).toCombined(),
                                    QKeyCombination(Qt::ControlModifier, Qt::Key_Down).toCombined()};
    QStringList refusals;
    ModalScript script;
    // Laid down before Stop is sent, because that command does not return until the prompt is
    // closed. The lambda runs while the prompt is open, which is the moment being tested.
    script.then<InputQueryDialog>([&](InputQueryDialog* prompt) {
        for (int key : timersCommands) {
            const std::optional<LecternService::CommandRefusal> refusal = command(key);
            // A command that got through is noted as "ran", so it shows up in the comparison at
            // the end and does not end the test inside the prompt.
            refusals.append(refusal ? refusal->error + u": " + refusal->reason : QStringLiteral("ran"));
        }
        // Three more seconds pass with the prompt open. The line must still say 01 : 15, the time
        // at which the clock was stopped.
        m_program->seconds(3);
        QVERIFY(!m_service->events.message(QStringLiteral("time"), {}));
        prompt->setTextValue(QStringLiteral("Guest"));
        prompt->accept();
    });
    // Stop from the phone: the prompt opens under the command.
    QVERIFY(!command(Qt::Key_F1));
    // Exactly one prompt came up and was answered. Without this check, a prompt that never opened
    // would leave the refusals untested.
    QCOMPARE(script.answered(), 1);
    // The same refusal for each of the seven keys, so none of them slips past the prompt.
    QCOMPARE(refusals, QStringList(timersCommands.size(),
                                   QStringLiteral("busy: The timer's window is waiting for an answer")));
    QVERIFY(Form2->Memo1->text().endsWith(QStringLiteral("  Guest  -->  01 : 15  [5/7]\r\n")));
    QVERIFY(!surface->isRunning());
    // The message sent under the prompt was shown at once and is still there after the prompt has
    // closed.
    QCOMPARE(surface->message(), QStringLiteral("Time"));
    // The prompt answered, the phone runs the timer again.
    QVERIFY(!command(Qt::Key_F1));
    QVERIFY(surface->isRunning());
}

void TestLecternPage::devicesConnectedAreCounted() {
    LecternPageWindow* window = openWithF6();
    QVERIFY(window);
    auto* devices = window->findChild<QLabel*>(QStringLiteral("devices"));
    QCOMPARE(devices->text(), QStringLiteral("No device connected"));
    // One, several and none: the three cases that are worded differently. None comes last, to show
    // that the text goes back when the devices leave.
    for (const auto& [count, text] : {std::pair{1, "1 device connected"}, std::pair{3, "3 devices connected"},
                                      std::pair{0, "No device connected"}}) {
        // The number is set first, since `devicesChanged` carries none and the window has to ask
        // the service for it.
        m_service->devices = count;
        m_service->events.devicesChanged();
        QCOMPARE(devices->text(), QLatin1String(text));
    }
}

void TestLecternPage::sharingEnds_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Stop sharing") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void TestLecternPage::sharingEnds() {
    QFETCH(QString, how);
    LecternPageWindow* window = openWithF6();
    QVERIFY(window);
    auto* stop = window->findChild<QPushButton*>(QStringLiteral("stopSharing"));
    QCOMPARE(stop->text(), QStringLiteral("Stop sharing"));
    // All three ways lead to the same end, so the checks below are shared by them.
    if (how == QLatin1String("button"))
        stop->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(window, Qt::Key_Escape);
    else
        window->close();
    QVERIFY(!window->isVisible());
    // Exactly one stop: hiding the window must not end the sharing a second time.
    QCOMPARE(m_service->stops, 1);
    QVERIFY(!m_service->listening);
    // The timer goes on unshared; a command that was on its way finds no one.
    m_service->events.command(Qt::Key_F1);
    QVERIFY(!m_program->form().surface()->isRunning());
    m_program->form().StartB->click();
    QCoreApplication::sendPostedEvents();
    // The one state is that of the opening. The start of the clock just now is no longer
    // published, because nobody is sharing.
    QCOMPARE(m_service->published.size(), 1);

    // Opened again: sharing again.
    QVERIFY(openWithF6());
    // The same service is started a second time, so a stop must leave the program able to begin
    // again.
    QVERIFY(m_service->listening);
}

void TestLecternPage::theEndOfTheMainWindowEndsTheSharing() {
    QVERIFY(openWithF6());
    // Closing the main window ends the program's event loop even while the lectern page's window is
    // open; a loop still running after 5 s ends with 1.
    QTimer::singleShot(0, &m_program->form(), &QWidget::close);
    // Ends the loop if closing the window does not, so a failure shows as the wrong result below
    // and does not hang the test.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    // The program is taken down here and not in `cleanup`, so that the service, which outlives it,
    // can be looked at afterwards.
    m_program.reset();
    QVERIFY(!m_service->listening);
    // At least one stop, since both the closing of the window and the end of the program may ask
    // for it.
    QVERIFY(m_service->stops >= 1);
}

void TestLecternPage::whatKeepsPhonesAwayIsSaid_data() {
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("said");
    // True when the sharing works all the same: being on no network limits who can reach the page,
    // but the server runs.
    QTest::addColumn<bool>("sharing");
    QTest::newRow("no plugin") << "plugin"
                               << "The lectern page is not installed" << false;
    QTest::newRow("no free port") << "port"
                                  << "No port from 8457 to 8476 is free" << false;
    QTest::newRow("no network") << "network"
                                << "This computer is on no network" << true;
}

void TestLecternPage::whatKeepsPhonesAwayIsSaid() {
    QFETCH(QString, trouble);
    QFETCH(QString, said);
    QFETCH(bool, sharing);
    // The trouble is set up before F6, because the service is loaded, started and asked for its
    // addresses as the window opens.
    if (trouble == QLatin1String("plugin"))
        pageSwitch()->setServiceLoader([] {
            // No service and a reason in its place. The window has to open all the same and show
            // that reason.
            return LoadedLecternService{nullptr, QStringLiteral("The lectern page is not installed here.")};
        });
    else if (trouble == QLatin1String("port"))
        m_service->failure = QStringLiteral("No port from 8457 to 8476 is free.");
    else
        m_service->addresses.clear();
    LecternPageWindow* window = openWithF6();
    QVERIFY(window);
    QVERIFY2(window->statusText().startsWith(said), qPrintable(window->statusText()));
    auto* stop = window->findChild<QPushButton*>(QStringLiteral("stopSharing"));
    // The button says what it will do: with nothing shared there is nothing to stop, so it offers
    // just to close.
    QCOMPARE(stop->text(), sharing ? QStringLiteral("Stop sharing") : QStringLiteral("Close"));
    // Without a network the pages still open on this computer.
    QCOMPARE(window->viewAddress(),
             sharing ? QStringLiteral("http://127.0.0.1:8458/VIEWKEY/view") : QString());
    // The timer is not disturbed.
    TForm1& form = m_program->form();
    form.StartB->click();
    m_program->seconds(3);
    QCOMPARE(form.clockText(), QStringLiteral("00 : 03"));
    // Under either name the button closes the window, even when no service was ever loaded.
    stop->click();
    QVERIFY(!window->isVisible());
}

// Gives the test a QApplication, which the widgets need; the server tests make do without one.
QTEST_MAIN(TestLecternPage)
#include "tst_lectern_page.moc"
