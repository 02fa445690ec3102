// The function keys F1 to F4: which controls take them (and the speaker view, which passes them
// on), and what each does with the clock running and halted, whatever modifier is held.

#include "report/input_query.h"
#include "report/memo.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_switch.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QLineEdit>
#include <QtTest>

namespace {
// What a key did, seen from outside.
struct Observed {
    // Timer1 being enabled counts as running and Timer2 as counting down; the range is the object
    // name of the checked button, empty when none is checked.
    bool running;
    QString clock;
    bool countingDown;
    QString range;
};

// The presets are searched first and buttonman is asked only when none of them is checked, so a
// result of "buttonman" also says that no preset is checked.
QString checkedRange(TForm1& form) {
    for (QRadioButton* b : form.presetButtons())
        if (b->isChecked())
            return b->objectName();
    return form.buttonman->isChecked() ? QStringLiteral("buttonman") : QString();
}

// Sends a key press and release to the window as the window system delivers them: to the window's
// focused control, or to the window itself when none has the focus.
void keyToWindow(TForm1& form, Qt::Key key) {
    // Going through the window handle lets Qt choose the receiver by focus. QTest::keyClick on a
    // widget would hand the key to that widget whatever has the focus, and the tests about focus
    // would prove nothing.
    QTest::keyClick(form.windowHandle(), key);
}

// The values fill Observed by position, so their order must follow its fields: swapping the two
// timers would still compile, both being bool.
Observed observe(TForm1& form) {
    return {form.Timer1->enabled(), form.clockText(), form.Timer2->enabled(), checkedRange(form)};
}

// These are object names, which routing() looks up with findChild. Each control here must let F1
// to F4 act on the program.
const char* const boundControls[] = {"StartB",     "StopB",      "button1520", "button1215",  "button1012",
                                     "button0810", "button0608", "button0507", "button0406",  "button0203",
                                     "button0102", "buttonman",  "PlaySounds", "Recordtimes", "Button2"};
// With the focus on one of these, F1 to F4 must change nothing that observe() sees.
const char* const unboundControls[] = {"CDown",          "BitBtn1",        "Button1",     "ColorButton",
                                       "manSpinEditmin", "manSpinEditmax", "PostSpinEdit"};
// The controls that still take the focus while the clock runs (the range panel is disabled then).
const char* const enabledWhileRunning[] = {"Form1", "StartB", "StopB", "CDown", "BitBtn1"};
// Not an object name to search for: routing() compares the target with it and then opens the view
// through its switch.
constexpr const char* speakerView = "SpeakerView";
} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, and again
// for each row of routing_data(). So each row gets a new program, and no clock, range or focus
// carries over from the one before.
class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void routing_data();
    void routing();
    void f4CyclesThroughThePresets();
    void f4LeavesTheManualRangeAlone();
    void heldKeysRepeatTheirCommand();
    void spaceStillPressesTheFocusedButton();
    void f1StopsExactlyAsTheStopButton();
    void threeRecordedSpeakersTimedWithKeysSentToTheWindow();
    void aKeyAControlKeepsDoesNotSwallowTheNextF1();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

void TestKeys::init() {
    m_program = std::make_unique<ProgramFixture>();
}

void TestKeys::cleanup() {
    m_program.reset();
}

// One call of add() makes 16 rows, four keys by four modifiers. The 30 calls below (the form, 15
// bound and 7 unbound controls halted, 5 targets running, the view twice) give 480 rows.
void TestKeys::routing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const std::pair<const char*, int> mods[] = {
        {"", 0}, {"Shift+", Qt::ShiftModifier}, {"Ctrl+", Qt::ControlModifier}, {"Alt+", Qt::AltModifier}};
    auto add = [&](const char* target, bool bound, bool running) {
        // Relies on F1 to F4 having consecutive key codes, which also gives the number in the
        // row's name: for F3, 2 + 1 = 3.
        for (int key = Qt::Key_F1; key <= Qt::Key_F4; ++key)
            for (const auto& [modName, mod] : mods)
                QTest::addRow("%s %s %sF%d", target, running ? "running" : "halted", modName,
                              key - Qt::Key_F1 + 1)
                    << QString::fromLatin1(target) << bound << running << key << mod;
    };
    add("Form1", true, false);
    for (const char* c : boundControls)
        add(c, true, false);
    for (const char* c : unboundControls)
        add(c, false, false);
    for (const char* c : enabledWhileRunning) {
        // A name missing from unboundControls counts as bound. That makes Form1, StartB and StopB
        // bound, and CDown and BitBtn1 not, without a second list to keep in step.
        const bool bound =
            std::find_if(std::begin(unboundControls), std::end(unboundControls),
                         [&](const char* u) { return qstrcmp(u, c) == 0; }) == std::end(unboundControls);
        add(c, bound, true);
    }
    // The speaker view, active in front of the main window, passes them on.
    add(speakerView, true, false);
    add(speakerView, true, true);
}

// Brings the program into the row's state, focuses the target, sends one key, and compares what
// observe() sees before and after.
void TestKeys::routing() {
    QFETCH(QString, target);
    QFETCH(bool, bound);
    QFETCH(bool, running);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (running) {
        // Time has to be on the clock before the key, or a Stop that reset it could not be told
        // from one that freezes it.
        form.StartB->click();
        f.seconds(3);
    } else {
        // A time other than zero, so that the reset by F2 shows, and so does any other key that
        // touches the clock by mistake.
        form.setClockText(QStringLiteral("07 : 07"));
    }
    SpeakerView* view = nullptr;
    if (target == QLatin1String(speakerView)) {
        auto* viewSwitch = form.findChild<SpeakerViewSwitch*>();
        QVERIFY(viewSwitch);
        viewSwitch->open();
        view = viewSwitch->view();
        QVERIFY(view && view->isVisible());
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view));
    } else {
        // findChild searches only below the form and would not find the form itself, hence the
        // separate case for Form1.
        QWidget* widget =
            target == u"Form1" ? static_cast<QWidget*>(&form) : form.findChild<QWidget*>(target);
        // A disabled control could not take the focus, so a target that is disabled in this state
        // fails here rather than as a key that did nothing.
        QVERIFY(widget && widget->isEnabled());
        widget->setFocus();
        QCOMPARE(form.focusWidget(), widget);
    }

    const Observed before = observe(form);
    if (view)
        QTest::keyClick(view->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    else
        QTest::keyClick(form.focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const Observed after = observe(form);

    // Expects no change and then adds what the key should do. Unbound targets keep it as it is,
    // and with the clock running only F1 alters it. For StartB halted and F3, countingDown becomes
    // true while the clock stays at 07 : 07.
    Observed expected = before;
    if (bound) {
        if (key == Qt::Key_F1)
            expected.running = !running; // Start, or Stop
        if (key == Qt::Key_F1 && running)
            expected.clock = before.clock; // Stop freezes the time shown
        if (!running && key == Qt::Key_F2)
            expected.clock = QStringLiteral("00 : 00");
        if (!running && key == Qt::Key_F3)
            expected.countingDown = true;
        // The first F4 in a new program lands on button0507, which is the step after button0406 in
        // f4CyclesThroughThePresets().
        if (!running && key == Qt::Key_F4)
            expected.range = QStringLiteral("button0507");
    }
    QCOMPARE(after.running, expected.running);
    QCOMPARE(after.clock, expected.clock);
    QCOMPARE(after.countingDown, expected.countingDown);
    QCOMPARE(after.range, expected.range);
    // 11 is the value straight after the count-down starts, before any second has passed.
    if (bound && !running && key == Qt::Key_F3)
        QCOMPARE(form.CountDownValue, 11);
    if (view) {
        QCOMPARE(view->clockText(), after.clock);
        QVERIFY(view->isVisible()); // F1 to F4 leave the view where it is
    }
}

// Starts from button0102, so the first press must give button0203. Ten presses over nine presets
// go past the end: button1520 is followed by button0102 and then button0203 again.
void TestKeys::f4CyclesThroughThePresets() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    form.button0102->setChecked(true);
    form.StartB->setFocus();
    const QStringList cycle = {QStringLiteral("button0203"), QStringLiteral("button0406"),
                               QStringLiteral("button0507"), QStringLiteral("button0608"),
                               QStringLiteral("button0810"), QStringLiteral("button1012"),
                               QStringLiteral("button1215"), QStringLiteral("button1520"),
                               QStringLiteral("button0102"), QStringLiteral("button0203")};
    for (const QString& next : cycle) {
        QTest::keyClick(form.StartB, Qt::Key_F4);
        QCOMPARE(checkedRange(form), next);
    }
    QCOMPARE(form.focusWidget(), form.StartB); // the focus stays where it was
}

// Here buttonman is checked as well as focused. In routing() it has only the focus, and F4 does
// move the range to button0507, so it is the checked state that holds the range.
void TestKeys::f4LeavesTheManualRangeAlone() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    form.buttonman->setChecked(true);
    form.buttonman->setFocus();
    QTest::keyClick(form.buttonman, Qt::Key_F4);
    QCOMPARE(checkedRange(form), QStringLiteral("buttonman"));
}

void TestKeys::heldKeysRepeatTheirCommand() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    form.StopB->setFocus();
    auto press = [&](Qt::Key key) {
        // The last argument marks the press as an auto-repeat, which QTest::keyClick does not do.
        // No release follows, as with a key held down.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(form.StopB, &repeat);
    };
    // Two repeats must take two steps, button0507 and then button0608. Below, two repeats of F1
    // start the clock and stop it again.
    press(Qt::Key_F4);
    press(Qt::Key_F4);
    QCOMPARE(checkedRange(form), QStringLiteral("button0608"));
    press(Qt::Key_F1);
    QVERIFY(form.Timer1->enabled());
    press(Qt::Key_F1);
    QVERIFY(!form.Timer1->enabled());
}

void TestKeys::spaceStillPressesTheFocusedButton() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The Start button has the focus as soon as the window is active; nothing in the test gives
    // it.
    QCOMPARE(QApplication::focusWidget(), form.StartB);
    QTest::keyClick(form.StartB, Qt::Key_Space);
    QVERIFY(form.Timer1->enabled());
    QTest::keyClick(form.StartB, Qt::Key_F1);
    QVERIFY(!form.Timer1->enabled());
}

void TestKeys::f1StopsExactlyAsTheStopButton() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    // Counts clicks of StopB while the focus is on StartB: F1 must go through the Stop button
    // itself, so that everything tied to its click happens too, and just once.
    QSignalSpy stopClicked(form.StopB, &QPushButton::clicked);
    form.StartB->click();
    f.seconds(12);
    form.StartB->setFocus();
    QTest::keyClick(form.StartB, Qt::Key_F1);
    QCOMPARE(stopClicked.count(), 1);
    QCOMPARE(form.clockText(), QStringLiteral("00 : 12"));
    QCOMPARE(lampLookName(form.Shape1->look()), QStringLiteral("idle"));
    QVERIFY(form.Panel3->isEnabled());
}

void TestKeys::threeRecordedSpeakersTimedWithKeysSentToTheWindow() {
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Recordtimes->setChecked(true);
    const QStringList speakers = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cyd")};
    for (const QString& speaker : speakers) {
        keyToWindow(form, Qt::Key_F1);
        QVERIFY2(form.Timer1->enabled(), qPrintable(speaker));
        f.seconds(5);
        // The script has to be ready before the second F1, because the name prompt is modal and is
        // answered while that key is still being handled.
        ModalScript script;
        script.then<InputQueryDialog>([speaker](InputQueryDialog* prompt) {
            auto* field = prompt->findChild<QLineEdit*>();
            // Selecting the text first makes the typed name replace whatever the field already
            // holds.
            field->selectAll();
            QTest::keyClicks(field, speaker);
            QTest::keyClick(field, Qt::Key_Return);
        });
        keyToWindow(form, Qt::Key_F1);
        QVERIFY2(!form.Timer1->enabled(), qPrintable(speaker));
        QCOMPARE(script.answered(), 1);
    }
    // Read after the last speaker, so each entry must also have survived the ones after it. Five
    // seconds each give 00 : 05.
    const QString report = Form2->Memo1->text();
    for (const QString& speaker : speakers)
        QVERIFY2(report.contains(QStringLiteral("  ") + speaker + QStringLiteral("  -->  00 : 05  [4/6]")),
                 qPrintable(report));
}

void TestKeys::aKeyAControlKeepsDoesNotSwallowTheNextF1() {
    // Space unchecks "Play Sounds" and goes no further; the count-down then starts the clock, which
    // disables the range panel and takes the focus from the check box, so the next F1 comes to the
    // window itself and must stop the clock.
    ProgramFixture& f = *m_program;
    TForm1& form = f.form();
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.PlaySounds->setFocus();
    keyToWindow(form, Qt::Key_Space);
    QVERIFY(!form.PlaySounds->isChecked());
    form.CDown->click();
    // Long enough for the count-down, which starts from 11, to run out and start the clock.
    f.seconds(12);
    QVERIFY(form.Timer1->enabled());
    // Makes sure of the case under test: no control holds the focus, so the next key can only come
    // to the window.
    QVERIFY(!form.focusWidget() || form.focusWidget() == &form);
    keyToWindow(form, Qt::Key_F1);
    QVERIFY(!form.Timer1->enabled());
}

// QTEST_MAIN creates a QApplication, which the widgets need. The moc include below is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
