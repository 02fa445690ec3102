// No text escapes translation: under a pseudo-translation that marks every text it is asked for
// ("⟦Start~~⟧", two fifths longer), every text the windows show is made of marked texts. A text
// that is not put through Qt's translation shows unmarked and is named with the window and control.
// Only the clock's digits and numbers, names (the program's, the organisation's, the author's, a
// speaker's) and web and network addresses show as they are.

#include "About/help_text.h"
#include "About/taboutbox.h"
#include "TimerUnit_2_1/timer_surface.h"
#include "agenda/agenda_switch.h"
#include "agenda/agenda_window.h"
#include "app/clock_panel_menu.h"
#include "lectern_page/lectern_page_switch.h"
#include "lectern_page/lectern_page_window.h"
#include "lectern_page/lectern_service.h"
#include "report/input_query.h"
#include "report/memo.h"
#include "report/report_text.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_switch.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString openMark = u"\u27e6"_s;
const QString closeMark = u"\u27e7"_s;

// Marks every text and makes it two fifths longer, as a long language would; Qt's own texts too.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        // Which way the language reads is a word for Qt, not a text.
        if (qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0)
            return {};
        const QString text = QString::fromUtf8(source);
        return openMark + text + QString(int(std::ceil(text.size() * 0.4)), u'~') + closeMark;
    }
};

// A server for the lectern page window that listens nowhere.
class QuietService : public LecternService {
public:
    std::optional<QString> start(quint16, int, Events) override {
        m_listening = true;
        return std::nullopt;
    }
    void stop() override { m_listening = false; }
    bool isListening() const override { return m_listening; }
    quint16 port() const override { return 8458; }
    QString viewPath() const override { return u"/VIEWKEY/view"_s; }
    QString overlayPath() const override { return u"/VIEWKEY/overlay"_s; }
    QString controlPath() const override { return u"/CONTROLKEY/control"_s; }
    QStringList networkAddresses() const override { return {u"192.168.1.20"_s}; }
    int deviceCount() const override { return 2; }
    void publish(const QByteArray&) override {}
    QImage qrCode(const QString&) const override {
        QImage code(25, 25, QImage::Format_Grayscale8);
        code.fill(Qt::white);
        return code;
    }

private:
    bool m_listening = false;
};

const QString speakerName = u"Ada Okafor"_s;

// Whether a piece of text may show untranslated: digits and their marks (the clock, times, ranges'
// numbers), the names (the program's with its version) and the addresses.
bool showsAsItIs(const QString& piece) {
    // Direction marks are no words: they only set which way a time reads.
    static const QRegularExpression numbers(
        u"^[\\d\\s:.,+\\-\u2212/()\\[\\]%\u25b6\u2026<>\u200e\u2066-\u2069]*$"_s);
    static const QRegularExpression address(u"(https?|wss?)://|^\\d{1,3}(\\.\\d{1,3}){3}(:\\d+)?$"_s);
    static const QRegularExpression nameAndVersion(u"^Lecternlamp \\d+\\.\\d+$"_s);
    QString trimmed = piece.trimmed();
    while (trimmed.endsWith(u'.'))
        trimmed.chop(1);
    return numbers.match(trimmed).hasMatch() || address.match(trimmed).hasMatch() ||
           nameAndVersion.match(trimmed).hasMatch() ||
           QStringList{u"Lecternlamp"_s,
                       u"Podiumcrafts International"_s,
                       u"?"_s,
                       copyrightNotice(),
                       reportHeaderLine(),
                       speakerName}
               .contains(trimmed);
}

// The pieces of text left between its translated (marked) parts, line by line, that may not show
// as they are.
QStringList untranslatedPieces(const QString& text) {
    static const QRegularExpression marked(u"\u27e6[^\u27e7]*\u27e7"_s);
    QStringList pieces;
    for (const QString& between : QString(text).replace(speakerName, u" "_s).split(marked))
        for (const QString& line : between.split(u'\n'))
            if (!line.trimmed().isEmpty() && !showsAsItIs(line))
                pieces << line.trimmed();
    return pieces;
}

// Every text control shows (its caption, its items, its headings, each line of its text), with
// where it stands.
QList<std::pair<QString, QString>> shownTexts(QWidget* control) {
    QList<std::pair<QString, QString>> texts;
    const auto add = [&](const QString& where, const QString& text) {
        if (!text.isEmpty())
            texts.append({control->objectName() + where, text});
    };
    if (const auto* label = qobject_cast<QLabel*>(control))
        add({}, label->text());
    else if (const auto* button = qobject_cast<QAbstractButton*>(control))
        add({}, button->text());
    else if (const auto* box = qobject_cast<QGroupBox*>(control))
        add({}, box->title());
    else if (const auto* line = qobject_cast<QLineEdit*>(control); line && line->text().isEmpty())
        add(u" (placeholder)"_s, line->placeholderText());
    else if (const auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        add(u" (value)"_s, spin->text());
    else if (const auto* combo = qobject_cast<QComboBox*>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            add(u" item %1"_s.arg(i), combo->itemText(i));
    } else if (const auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        add({}, edit->toPlainText());
    } else if (const auto* view = qobject_cast<QAbstractItemView*>(control); view && view->model()) {
        const auto* table = qobject_cast<const QTableView*>(view);
        for (int column = 0; column < view->model()->columnCount(); ++column)
            if (!table || !table->isColumnHidden(column))
                add(u" column %1"_s.arg(column),
                    view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    add(u" (tool tip)"_s, control->toolTip());
    return texts;
}

// The texts window shows that do not carry the mark and may not show as they are, named.
QStringList escapes(QWidget* window) {
    QStringList found;
    const auto check = [&](const QString& where, const QString& text) {
        for (const QString& piece : untranslatedPieces(text))
            found << u"%1 %2: \"%3\""_s.arg(window->objectName(), where, piece);
    };
    check(u"(title)"_s, window->windowTitle());
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !control->isVisibleTo(window))
            continue;
        for (const auto& [where, text] : shownTexts(control))
            check(where, text);
    }
    return found;
}
} // namespace

class TestPseudoTranslation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void mainWindowAndItsMenu();
    void aboutAndReportWindows();
    void namePromptAndTheReportItFills();
    void speakerViewAgendaAndLecternPage();

private:
    TForm1& form() { return m_program->form(); }
    PseudoTranslator m_translator;
    std::unique_ptr<ProgramFixture> m_program;
    QuietService m_service;
};

void TestPseudoTranslation::initTestCase() {
    QCoreApplication::installTranslator(&m_translator);
}

void TestPseudoTranslation::cleanupTestCase() {
    QCoreApplication::removeTranslator(&m_translator);
}

void TestPseudoTranslation::init() {
    m_program = std::make_unique<ProgramFixture>();
    form().findChild<LecternPageSwitch*>()->setServiceLoader([this] {
        return LoadedLecternService{&m_service, QString()};
    });
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
}

void TestPseudoTranslation::cleanup() {
    m_program.reset();
}

void TestPseudoTranslation::mainWindowAndItsMenu() {
    // The lamps' accessible names are for screen readers, and the pseudo-translation reaches them
    // too; what the window shows is checked here.
    QStringList found = escapes(&form());
    auto* menus = form().findChild<ClockPanelMenu*>();
    emit form().surface()->clockPanelMenuRequested(form().Panel2->mapToGlobal(QPoint(10, 10)));
    QMenu* menu = menus->shownMenu();
    QVERIFY(menu);
    for (const QAction* action : menu->actions())
        for (const QString& piece : untranslatedPieces(action->text()))
            found << u"clock panel menu: \""_s + piece + u'"';
    menu->close();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    // A marked caption is a translated one: the window took it from the catalogue.
    QVERIFY(form().StartB->text().startsWith(openMark + u"Start"_s));
}

void TestPseudoTranslation::aboutAndReportWindows() {
    QStringList found;
    ModalScript script;
    script.then<TAboutBox>([&found](TAboutBox* box) {
        found << escapes(box);
        box->close();
    });
    form().Button1->click();
    script.then<TForm2>([&found](TForm2* report) {
        found << escapes(report);
        report->close();
    });
    form().Button2->click();
    QCOMPARE(script.answered(), 2);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestPseudoTranslation::namePromptAndTheReportItFills() {
    QStringList found;
    form().Recordtimes->setChecked(true);
    form().button0102->click();
    form().StartB->click();
    m_program->seconds(65);
    ModalScript script;
    script.then<InputQueryDialog>([&found](InputQueryDialog* prompt) {
        found << escapes(prompt);
        auto* field = prompt->findChild<QLineEdit*>();
        field->setText(speakerName);
        QTest::keyClick(field, Qt::Key_Return);
    });
    form().StopB->click();
    QCOMPARE(script.answered(), 1);
    // The report's line holds the name, the time and the range: numbers and a name.
    const QString report = Form2->Memo1->plainText();
    QVERIFY2(report.contains(speakerName + u"  -->  01 : 05"_s), qPrintable(report));
    found << escapes(Form2);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestPseudoTranslation::speakerViewAgendaAndLecternPage() {
    QStringList found;
    form().StartB->click();
    m_program->seconds(61); // the green lamp lit: the view names its signal
    auto* views = form().findChild<SpeakerViewSwitch*>();
    views->open();
    QVERIFY(views->view());
    found << escapes(views->view());

    auto* agendas = form().findChild<AgendaSwitch*>();
    agendas->open();
    QVERIFY(agendas->window());
    found << escapes(agendas->window());

    auto* pages = form().findChild<LecternPageSwitch*>();
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    QTest::keyClick(form().windowHandle(), Qt::Key_F6);
    QVERIFY(pages->window());
    found << escapes(pages->window());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudo_translation.moc"
