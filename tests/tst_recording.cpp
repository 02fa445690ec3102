// Recording a speaker's time at Stop: the name prompt and its answers, and the record line with
// the clock text and the range as they stand when the prompt closes.
#include "About/web_links.h"
#include "report/input_query.h"
#include "report/memo.h"
#include "report/recording.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {
// The report's first line. It takes the address from the program's own function, so the expected
// texts follow a change of address.
QString header() {
    return QStringLiteral("Lecternlamp - ") + makerWebAddress();
}

QLineEdit* nameField(InputQueryDialog* prompt) {
    return prompt->findChild<QLineEdit*>();
}

// Types name over the prompt's field and presses Enter.
std::function<void(InputQueryDialog*)> enter(const QString& name) {
    // The name is captured by value because the handler runs later, from inside the prompt's modal
    // loop.
    return [name](InputQueryDialog* prompt) {
        nameField(prompt)->selectAll();
        QTest::keyClicks(nameField(prompt), name);
        // Typing an empty name sends no keys and leaves the selected old text standing, so the
        // field has to be cleared by itself.
        if (name.isEmpty())
            nameField(prompt)->clear();
        QTest::keyClick(nameField(prompt), Qt::Key_Return);
    };
}
} // namespace

// Each test, and each data row, runs on a fresh program with Record Times checked. timeAndStop()
// starts the clock, advances the fixture's time and clicks Stop, while a ModalScript answers the
// prompt from inside that click. The tests then compare the report's memo and the form's
// SpeakerName, which carries the name from one prompt to the next.
class TestRecording : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_program.reset(); }

    void recordLineHoldsNameClockTextAndRangeMinutes_data();
    void recordLineHoldsNameClockTextAndRangeMinutes();
    void promptOffersTheLastNameSelected();
    void promptAnswers_data();
    void promptAnswers();
    void nameTakesAtMost255Characters();
    void clockTextAndRangeAreReadAfterThePromptCloses_data();
    void clockTextAndRangeAreReadAfterThePromptCloses();
    void entriesRecordedWhileTheWindowWasNeverShownAreAllThere();
    void entryAfterALastLineWithoutABreakStartsALineOfItsOwn();
    void stopsThatRecordNothing_data();
    void stopsThatRecordNothing();

private:
    // Times a speech of the given length on the selected range and stops it; answer handles the
    // name prompt. Returns how many prompts came.
    int timeAndStop(int seconds, const std::function<void(InputQueryDialog*)>& answer);

    // Reset in cleanup() because init() builds the new fixture before its assignment would destroy
    // the old one; without the reset two programs would be alive at once.
    std::unique_ptr<ProgramFixture> m_program;
};

void TestRecording::init() {
    m_program = std::make_unique<ProgramFixture>();
    m_program->form().Recordtimes->setChecked(true);
}

// The answer is queued before Stop is clicked, since the prompt opens and closes within that
// click. By the return the record is written or refused, and callers compare the count with 1 to
// be sure that the prompt came and their handler ran.
int TestRecording::timeAndStop(int seconds, const std::function<void(InputQueryDialog*)>& answer) {
    TForm1& form = m_program->form();
    form.StartB->click();
    m_program->seconds(seconds);
    ModalScript script;
    script.then<InputQueryDialog>(answer);
    form.StopB->click();
    return script.answered();
}

// Each line is two spaces, the name, an arrow, the clock text and the range in minutes. For
// example 342 seconds are 5 minutes and 42 seconds, so the 04 - 06 row expects "05 : 42  [4/6]".
void TestRecording::recordLineHoldsNameClockTextAndRangeMinutes_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("manualMin");
    QTest::addColumn<int>("manualMax");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("line");
    QTest::newRow("01 - 02") << "button0102" << 0 << 0 << 75 << "  Guest  -->  01 : 15  [1/2]";
    QTest::newRow("02 - 03") << "button0203" << 0 << 0 << 150 << "  Guest  -->  02 : 30  [2/3]";
    QTest::newRow("04 - 06") << "button0406" << 0 << 0 << 342 << "  Guest  -->  05 : 42  [4/6]";
    QTest::newRow("05 - 07") << "button0507" << 0 << 0 << 301 << "  Guest  -->  05 : 01  [5/7]";
    QTest::newRow("06 - 08") << "button0608" << 0 << 0 << 59 << "  Guest  -->  00 : 59  [6/8]";
    // Time past the maximum is recorded as it is: 637 seconds are 10 minutes and 37 seconds, not
    // cut to 10 : 00.
    QTest::newRow("08 - 10, past the maximum")
        << "button0810" << 0 << 0 << 637 << "  Guest  -->  10 : 37  [8/10]";
    QTest::newRow("10 - 12") << "button1012" << 0 << 0 << 660 << "  Guest  -->  11 : 00  [10/12]";
    QTest::newRow("12 - 15") << "button1215" << 0 << 0 << 1 << "  Guest  -->  00 : 01  [12/15]";
    // Minutes do not roll over into hours: 3725 seconds are 62 minutes and 5 seconds.
    QTest::newRow("15 - 20, over an hour")
        << "button1520" << 0 << 0 << 3725 << "  Guest  -->  62 : 05  [15/20]";
    QTest::newRow("manual 3/5") << "buttonman" << 3 << 5 << 200 << "  Guest  -->  03 : 20  [3/5]";
    QTest::newRow("manual 0/0") << "buttonman" << 0 << 0 << 12 << "  Guest  -->  00 : 12  [0/0]";
    // The two manual limits are written as entered, neither swapped nor corrected.
    QTest::newRow("manual minimum above maximum")
        << "buttonman" << 7 << 5 << 3 << "  Guest  -->  00 : 03  [7/5]";
}

void TestRecording::recordLineHoldsNameClockTextAndRangeMinutes() {
    QFETCH(QString, range);
    QFETCH(int, manualMin);
    QFETCH(int, manualMax);
    QFETCH(int, seconds);
    QFETCH(QString, line);
    TForm1& form = m_program->form();
    form.findChild<QRadioButton*>(range)->setChecked(true);
    // Set in every row, though only the buttonman rows expect these numbers in the brackets; the
    // others take their range from the button.
    form.manSpinEditmin->setValue(manualMin);
    form.manSpinEditmax->setValue(manualMax);

    QCOMPARE(timeAndStop(seconds, enter(QStringLiteral("Guest"))), 1);
    // A new report holds the header line alone. An entry adds a line of two spaces and then its
    // own line, each ended by a carriage return and line feed.
    QCOMPARE(Form2->Memo1->text(), header() + QStringLiteral("\r\n  \r\n") + line + QStringLiteral("\r\n"));
    QCOMPARE(form.SpeakerName, QStringLiteral("Guest"));
}

void TestRecording::promptOffersTheLastNameSelected() {
    QStringList seen;
    QRect frame;
    bool fixed = false;
    bool okIsDefault = false;
    // Copies what the prompt shows into locals, to be compared after Stop returns. A failing
    // QCOMPARE inside the lambda would leave only the lambda, not the test.
    const auto look = [&](InputQueryDialog* prompt) {
        QLineEdit* field = nameField(prompt);
        auto* buttons = prompt->findChild<QDialogButtonBox*>();
        seen = {prompt->windowTitle(),
                prompt->labelText(),
                field->text(),
                field->selectedText(),
                QString::number(field->maxLength()),
                buttons->button(QDialogButtonBox::Ok)->text(),
                buttons->button(QDialogButtonBox::Cancel)->text()};
        okIsDefault = buttons->button(QDialogButtonBox::Ok)->isDefault();
        frame = prompt->frameGeometry();
        // Equal minimum and maximum sizes mean that the user cannot resize the prompt.
        fixed = prompt->minimumSize() == prompt->maximumSize() &&
                !(prompt->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    };

    QCOMPARE(timeAndStop(5,
                         [&](InputQueryDialog* prompt) {
                             look(prompt);
                             enter(QStringLiteral("Ann"))(prompt);
                         }),
             1);
    // In a fresh program no name has been given yet, so the field and its selection are both
    // empty.
    QCOMPARE(seen,
             QStringList({QStringLiteral("Record Time"), QStringLiteral("Enter Spearker's Name"), QString(),
                          QString(), QStringLiteral("255"), QStringLiteral("OK"), QStringLiteral("Cancel")}));
    QVERIFY(fixed);
    QVERIFY(okIsDefault);
    // The prompt is centred on the report window's screen, within the area left free by panels.
    // The two pixels allowed below take up the rounding of the centres.
    const QPoint screenCentre = Form2->screen()->availableGeometry().center();
    QVERIFY2((frame.center() - screenCentre).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                                    .arg(frame.x())
                                                                                    .arg(frame.y())
                                                                                    .arg(frame.width())
                                                                                    .arg(frame.height())));

    // Typing replaces the offered name, which is selected whole.
    QCOMPARE(timeAndStop(5,
                         [&](InputQueryDialog* prompt) {
                             // Looks before typing, as the first key replaces the selection. The
                             // keys go in without selectAll(), so an unselected "Ann" would remain
                             // and the name would not come out as "Bob".
                             look(prompt);
                             QTest::keyClicks(nameField(prompt), QStringLiteral("Bob"));
                             QTest::keyClick(nameField(prompt), Qt::Key_Return);
                         }),
             1);
    // Items 2 and 3 are the field's text and its selected text; both being "Ann" shows that the
    // whole name is selected.
    QCOMPARE(seen.mid(2, 2), QStringList({QStringLiteral("Ann"), QStringLiteral("Ann")}));
    QCOMPARE(m_program->form().SpeakerName, QStringLiteral("Bob"));
    // The break that ends the report does not count as a further line, so the last index is the
    // entry itself.
    QCOMPARE(Form2->Memo1->line(Form2->Memo1->lineCount() - 1), QStringLiteral("  Bob  -->  00 : 05  [4/6]"));
}

// Only the two OK rows expect an entry. Every way of dismissing the prompt has to leave both the
// report and the last name as they were.
void TestRecording::promptAnswers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("speakerName");
    QTest::addColumn<QString>("entry"); // empty: nothing appended
    QTest::newRow("OK keeps the offered name") << "ok"
                                               << "Prev"
                                               << "  Prev  -->  00 : 09  [4/6]";
    // An empty name is accepted and also replaces the last one. The four spaces before the arrow
    // are the two on each side of the missing name.
    QTest::newRow("OK with an empty field") << "empty"
                                            << ""
                                            << "    -->  00 : 09  [4/6]";
    QTest::newRow("Cancel") << "cancel"
                            << "Prev"
                            << "";
    QTest::newRow("Escape") << "escape"
                            << "Prev"
                            << "";
    QTest::newRow("close box") << "close"
                               << "Prev"
                               << "";
}

void TestRecording::promptAnswers() {
    QFETCH(QString, answer);
    QFETCH(QString, speakerName);
    QFETCH(QString, entry);
    // Gives the prompt a name to offer without recording a speech first, which would add an entry
    // to the report.
    m_program->form().SpeakerName = QStringLiteral("Prev");
    const QString before = Form2->Memo1->text();

    QCOMPARE(timeAndStop(9,
                         [answer](InputQueryDialog* prompt) {
                             auto* buttons = prompt->findChild<QDialogButtonBox*>();
                             if (answer == u"ok")
                                 buttons->button(QDialogButtonBox::Ok)->click();
                             else if (answer == u"empty")
                                 enter(QString())(prompt);
                             else if (answer == u"cancel")
                                 buttons->button(QDialogButtonBox::Cancel)->click();
                             else if (answer == u"escape")
                                 QTest::keyClick(nameField(prompt), Qt::Key_Escape);
                             else
                                 prompt->close();
                         }),
             1);
    QCOMPARE(m_program->form().SpeakerName, speakerName);
    QCOMPARE(Form2->Memo1->text(),
             entry.isEmpty() ? before : before + QStringLiteral("  \r\n") + entry + QStringLiteral("\r\n"));
}

// 250 letters and nine more make 259, so the field keeps the text up to "bcdef" and drops "ghij".
// The cut name has to reach both SpeakerName and the report.
void TestRecording::nameTakesAtMost255Characters() {
    const QString typed = QString(250, u'a') + QStringLiteral("bcdefghij");
    QCOMPARE(timeAndStop(4, enter(typed)), 1);
    const QString kept = typed.left(255);
    QCOMPARE(m_program->form().SpeakerName, kept);
    QCOMPARE(Form2->Memo1->line(2), QStringLiteral("  ") + kept + QStringLiteral("  -->  00 : 04  [4/6]"));

    // A name of 255 characters is offered again whole.
    QString offered;
    QCOMPARE(timeAndStop(4,
                         [&offered](InputQueryDialog* prompt) {
                             offered = nameField(prompt)->text();
                             // Rejecting is enough here: the offered name has already been copied.
                             prompt->reject();
                         }),
             1);
    QCOMPARE(offered, kept);
}

// Both rows check button0810 while the prompt is open, yet only the second expects [8/10]. With
// the clock still stopped the entry keeps [4/6]; once the count-down has started the clock again,
// the new range is recorded.
void TestRecording::clockTextAndRangeAreReadAfterThePromptCloses_data() {
    QTest::addColumn<int>("secondsWhileAsking");
    QTest::addColumn<QString>("entry");
    // The count-down was started before the clock and still runs behind the prompt.
    QTest::newRow("count-down moves on") << 1 << "  Guest  -->  7  [4/6]";
    // From "8", ten more seconds take the count-down past its end and leave the restarted clock at
    // one second.
    QTest::newRow("count-down ends and starts the clock") << 10 << "  Guest  -->  00 : 01  [8/10]";
}

void TestRecording::clockTextAndRangeAreReadAfterThePromptCloses() {
    QFETCH(int, secondsWhileAsking);
    QFETCH(QString, entry);
    TForm1& form = m_program->form();
    form.CDown->click();
    m_program->seconds(1); // "10"
    form.StartB->click();
    m_program->seconds(2); // the clock writes "00 : 02", then the count-down "8"
    // Makes sure that the count-down wrote last, or the clock text recorded below would prove
    // nothing.
    QCOMPARE(form.clockText(), QStringLiteral("8"));

    QString shownWhenAsked;
    ModalScript script;
    script.then<InputQueryDialog>([&](InputQueryDialog* prompt) {
        shownWhenAsked = form.clockText();
        form.button0810->setChecked(true);
        // Time passes while the prompt is still open, so the text recorded afterwards differs from
        // the "8" it opened with.
        m_program->seconds(secondsWhileAsking);
        enter(QStringLiteral("Guest"))(prompt);
    });
    form.StopB->click();
    QCOMPARE(script.answered(), 1);
    QCOMPARE(shownWhenAsked, QStringLiteral("8"));
    QCOMPARE(Form2->Memo1->line(Form2->Memo1->lineCount() - 1), entry);
}

void TestRecording::entriesRecordedWhileTheWindowWasNeverShownAreAllThere() {
    QCOMPARE(timeAndStop(5, enter(QStringLiteral("Ann"))), 1);
    // The second speech is timed from zero: Bob's entry reads 00 : 07, not 00 : 12.
    QCOMPARE(timeAndStop(7, enter(QStringLiteral("Bob"))), 1);
    QVERIFY(!Form2->isVisible());

    QString shown;
    ModalScript script;
    // The main form's Button2 opens the report as a modal dialog, so its text is read in here. The
    // report's own Button2 then closes it; left open, it would keep the outer click from
    // returning.
    script.then<QDialog>([&shown](QDialog*) {
        shown = Form2->Memo1->text();
        Form2->Button2->click();
    });
    m_program->form().Button2->click();
    QCOMPARE(script.answered(), 1);
    QCOMPARE(shown,
             header() + QStringLiteral(
                            "\r\n  \r\n  Ann  -->  00 : 05  [4/6]\r\n  \r\n  Bob  -->  00 : 07  [4/6]\r\n"));
}

// The memo is given text that ends in "note" with no break after it. The entry first completes
// that line, and the report again ends without a break, unlike one that began with a closed last
// line.
void TestRecording::entryAfterALastLineWithoutABreakStartsALineOfItsOwn() {
    Form2->Memo1->setPlainText(header() + QStringLiteral("\nnote"));
    QCOMPARE(timeAndStop(5, enter(QStringLiteral("Ann"))), 1);
    QCOMPARE(Form2->Memo1->text(), header() + QStringLiteral("\r\nnote\r\n  \r\n  Ann  -->  00 : 05  [4/6]"));
}

void TestRecording::stopsThatRecordNothing_data() {
    QTest::addColumn<QString>("situation");
    QTest::newRow("Record Times not checked") << "unchecked";
    QTest::newRow("Stop on a halted clock") << "halted";
    QTest::newRow("Stop in the first second from 00 : 00") << "first second";
}

void TestRecording::stopsThatRecordNothing() {
    QFETCH(QString, situation);
    TForm1& form = m_program->form();
    if (situation == u"unchecked") {
        form.Recordtimes->setChecked(false);
        form.StartB->click();
        m_program->seconds(5);
    } else if (situation == u"halted") {
        // Unchecked for the first Stop, so that it halts the clock without a prompt. Checking it
        // again leaves the halted clock as the only reason for the second Stop to record nothing.
        form.Recordtimes->setChecked(false);
        form.StartB->click();
        m_program->seconds(5);
        form.StopB->click();
        form.Recordtimes->setChecked(true);
    } else {
        form.StartB->click();
        // 600 ms is less than one second, so the clock still stands at 00 : 00 when Stop is
        // clicked.
        m_program->clock.advanceMs(600);
    }
    const QString before = Form2->Memo1->text();
    ModalScript script;
    // No dialog is expected. Should one come, it is rejected so that the click returns, and the
    // count below fails the test instead of leaving it hanging.
    script.then<QDialog>([](QDialog* unexpected) { unexpected->reject(); });
    form.StopB->click();
    QCOMPARE(script.answered(), 0);
    QCOMPARE(Form2->Memo1->text(), before);
}

QTEST_MAIN(TestRecording)
#include "tst_recording.moc"
