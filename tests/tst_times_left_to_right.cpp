// Times read as the clock does in Arabic, a right-to-left language: the report's entry and the
// agenda's time column draw the minutes at the left of the seconds, the way the clock writes them,
// while the saved, printed and copied report keeps the entry's characters as they were; and the
// number fields write the clock's Western digits under a desktop locale of other digits.

#include "agenda/agenda_model.h"
#include "agenda/agenda_switch.h"
#include "agenda/agenda_window.h"
#include "app/translations.h"
#include "report/input_query.h"
#include "report/memo.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextCursor>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
// The x of the middle of each of the characters [from, from + count) of widget's text, as a
// screen reader reads their extents.
QList<int> characterMiddles(QWidget* widget, int from, int count) {
    QList<int> middles;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface* text = node ? node->textInterface() : nullptr;
    if (!text)
        return middles;
    for (int i = from; i < from + count; ++i)
        middles << text->characterRect(i).center().x();
    return middles;
}

// The columns of rect in which first and second differ: [left, right], or an empty pair.
std::pair<int, int> differingColumns(const QImage& first, const QImage& second, const QRect& rect) {
    int left = rect.right() + 1, right = rect.left() - 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (first.pixel(x, y) != second.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// The columns of rect in which image is not the colour of rect's top-left corner.
std::pair<int, int> inkColumns(const QImage& image, const QRect& rect) {
    const QRgb ground = image.pixel(rect.topLeft());
    int left = rect.right() + 1, right = rect.left() - 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != ground) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}
} // namespace

class TestTimesLeftToRight : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void reportEntryReadsAsTheClockAndSavesAsItWas();
    void agendaTimeDrawsTheMinutesAtTheLeft();
    void numberFieldsWriteTheClocksDigits_data();
    void numberFieldsWriteTheClocksDigits();

private:
    void speakArabic();
    QList<QTranslator*> m_installed;
};

void TestTimesLeftToRight::cleanup() {
    for (QTranslator* translator : std::as_const(m_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_installed.clear();
    QLocale::setDefault(QLocale::c());
}

void TestTimesLeftToRight::speakArabic() {
    m_installed = installTranslations({u"ar"_s});
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

void TestTimesLeftToRight::reportEntryReadsAsTheClockAndSavesAsItWas() {
    speakArabic();
    ProgramFixture program;
    TForm1& form = program.form();
    form.Recordtimes->setChecked(true);
    form.button0102->click();
    form.StartB->click();
    program.seconds(2);
    ModalScript script;
    script.then<InputQueryDialog>([](InputQueryDialog* prompt) {
        auto* field = prompt->findChild<QLineEdit*>();
        field->setText(u"مريم"_s);
        QTest::keyClick(field, Qt::Key_Return);
    });
    form.StopB->click();
    QCOMPARE(script.answered(), 1);

    // What is saved and printed: the entry's characters, nothing added.
    const QString entry = u"  مريم  -->  00 : 02  [1/2]"_s;
    Memo* memo = Form2->Memo1;
    QCOMPARE(memo->lines().last(), entry);
    QVERIFY(memo->text().endsWith(u"\r\n  \r\n"_s + entry + u"\r\n"_s));
    memo->selectAll();
    memo->copy();
    QVERIFY(QGuiApplication::clipboard()->text().endsWith(entry + u'\n'));

    // What is shown: the clock's characters from the left in the clock's order.
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const QString shown = memo->toPlainText();
    const int clock = int(shown.indexOf(u"00 : 02"_s));
    QVERIFY2(clock >= 0, qPrintable(shown));
    const QList<int> middles = characterMiddles(memo, clock, 7);
    QCOMPARE(middles.size(), 7);
    QVERIFY2(std::is_sorted(middles.cbegin(), middles.cend()) &&
                 std::adjacent_find(middles.cbegin(), middles.cend()) == middles.cend(),
             qPrintable(u"00 : 02 drawn at "_s + QString::number(middles[0]) + u", "_s +
                        QString::number(middles[1]) + u", … "_s + QString::number(middles[6])));
    // What is typed right after the time, beside the marks that show it, is kept.
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::PreviousBlock);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor, int(u"  [1/2]"_s.size()));
    // A cursor's text takes the format of the character before it, as typing does.
    cursor.insertText(u"!"_s);
    QCOMPARE(memo->lines().last(), u"  مريم  -->  00 : 02!  [1/2]"_s);
    // The name reads from the right, before the time.
    const QList<int> name = characterMiddles(memo, int(shown.indexOf(u"مريم"_s)), 1);
    QVERIFY(name.value(0) > middles.last());
}

void TestTimesLeftToRight::agendaTimeDrawsTheMinutesAtTheLeft() {
    speakArabic();
    ProgramFixture program;
    auto* agenda = program.form().findChild<AgendaSwitch*>();
    QVERIFY(agenda);
    agenda->open();
    AgendaWindow* window = agenda->window();
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    auto* table = window->findChild<QTableView*>(u"table"_s);
    AgendaModel* model = window->model();
    AgendaRow row;
    row.name = u"مريم"_s;
    model->setAgendaRows({row});
    // Two times that differ in the minutes' last digit alone: "00 : 00" and "08 : 00".
    const auto drawnAt = [&](int seconds) {
        AgendaTiming timing;
        timing.seconds = seconds;
        model->setTiming(0, timing);
        return table->viewport()->grab().toImage();
    };
    const QImage none = drawnAt(0), eight = drawnAt(8 * 60);
    QCOMPARE(model->index(0, AgendaModel::TimeColumn).data().toString(), u"08 : 00"_s);
    const QRect cell = table->visualRect(model->index(0, AgendaModel::TimeColumn)).adjusted(1, 1, -2, -2);
    const auto [inkLeft, inkRight] = inkColumns(eight, cell);
    const auto [left, right] = differingColumns(none, eight, cell);
    QVERIFY2(left <= right && inkLeft <= inkRight, "the time cell draws nothing");
    // The minutes' digit in the left half of the drawn time, where the clock writes it.
    QVERIFY2(
        right < (inkLeft + inkRight) / 2,
        qPrintable(
            u"the minutes' digit drawn at %1–%2 of the time's %3–%4"_s.arg(left).arg(right).arg(inkLeft).arg(
                inkRight)));
    // The time stands at the side the row reads from: the cell's right, as its name does.
    QVERIFY(cell.right() - inkRight < inkLeft - cell.left());
}

void TestTimesLeftToRight::numberFieldsWriteTheClocksDigits_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language"); // the catalogue's suffix; none: English
    QTest::addColumn<QString>("graceText");

    QTest::newRow("Arabic in Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt) << u"ar"_s << u"30 ث"_s;
    QTest::newRow("Arabic in Saudi Arabia")
        << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << u"ar"_s << u"30 ث"_s;
    QTest::newRow("Persian digits, English words")
        << QLocale(QLocale::Persian, QLocale::Iran) << QString() << u"30 s"_s;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << u"de"_s << u"30 s"_s;
}

void TestTimesLeftToRight::numberFieldsWriteTheClocksDigits() {
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    QFETCH(QString, graceText);
    QLocale::setDefault(locale);
    m_installed = installTranslations(language.isEmpty() ? QStringList() : QStringList{language});
    ProgramFixture program;
    TForm1& form = program.form();
    form.manSpinEditmax->setValue(12);
    QCOMPARE(form.manSpinEditmax->text(), u"12"_s);
    QCOMPARE(form.PostSpinEdit->text(), QString::number(form.PostSpinEdit->value()));
    // What is typed in the clock's digits is read.
    form.manSpinEditmin->findChild<QLineEdit*>()->setText(u"7"_s);
    form.manSpinEditmin->interpretText();
    QCOMPARE(form.manSpinEditmin->value(), 7);

    auto* agenda = form.findChild<AgendaSwitch*>();
    QVERIFY(agenda);
    agenda->open();
    auto* grace = agenda->window()->findChild<QSpinBox*>(u"grace"_s);
    QVERIFY(grace);
    grace->setValue(30);
    QCOMPARE(grace->text(), graceText);
}

QTEST_MAIN(TestTimesLeftToRight)
#include "tst_times_left_to_right.moc"
