// Every window of the program, in every language, opens inside a small screen with each of its
// controls whole on it: a laptop's or projector's 1280 × 720 at 96 dpi, and 1920 × 1080 and
// 1280 × 720 at 144 dpi (QT_FONT_DPI=144), where the about and report windows grow half as large
// again. The screen is
// the test's own (the offscreen platform's, of the size given here), its frames those the
// platform draws; each window is opened the way a user opens it.

#include "agenda/agenda_switch.h"
#include "agenda/agenda_window.h"
#include "lectern_page/lectern_page_switch.h"
#include "lectern_page/lectern_page_window.h"
#include "lectern_page/lectern_plugin_loader.h"
#include "lectern_page/lectern_service.h"
#include "report/input_query.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_switch.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include "app/translations.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// The screen of the run: the smallest the clubs time on at 96 dpi, a full-HD one at 144.
int screenDpi() {
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    return dpi > 0 ? dpi : 96;
}
QSize screenSize() {
    // A run may name its screen ("1280x720": the small laptop at 144 dpi).
    const QStringList named = qEnvironmentVariable("LECTERNLAMP_TEST_SCREEN").split(u'x');
    if (named.size() == 2)
        return QSize(named[0].toInt(), named[1].toInt());
    return screenDpi() > 96 ? QSize(1920, 1080) : QSize(1280, 720);
}

// A lectern page server that shares on two networks and answers with a code of its own.
class SharingService : public LecternService {
public:
    std::optional<QString> start(quint16, int, Events) override {
        m_listening = true;
        return std::nullopt;
    }
    void stop() override { m_listening = false; }
    bool isListening() const override { return m_listening; }
    quint16 port() const override { return m_listening ? 8457 : 0; }
    QString viewPath() const override { return u"/VIEWKEY0123456789/view"_s; }
    QString overlayPath() const override { return u"/VIEWKEY0123456789/overlay"_s; }
    QString controlPath() const override { return u"/CONTROLKEY0123456789/control"_s; }
    QStringList networkAddresses() const override { return {u"192.168.100.200"_s, u"10.0.0.7"_s}; }
    int deviceCount() const override { return 3; }
    void publish(const QByteArray&) override {}
    QImage qrCode(const QString&) const override {
        QImage code(33, 33, QImage::Format_Grayscale8);
        code.fill(Qt::white);
        return code;
    }

private:
    bool m_listening = false;
};

QString describe(const QRect& r) {
    return u"%1,%2 %3×%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A control a user reads or works: what must be seen whole.
bool isControl(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// Whether a layout of the widget's parent places it.
bool laidOut(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (!parent || !parent->layout())
        return false;
    const QList<QLayout*> layouts = parent->findChildren<QLayout*>();
    return std::any_of(layouts.begin(), layouts.end(),
                       [widget](const QLayout* layout) { return layout->indexOf(widget) >= 0; }) ||
           parent->layout()->indexOf(widget) >= 0;
}

// What of window lies off its screen or is cut off: the window's frame past the screen's available
// area; a control past the window or one of the panels it stands on; a control a layout squeezed
// below the least its text needs.
QStringList offScreen(QWidget* window) {
    QStringList found;
    const QRect screen = window->screen()->availableGeometry();
    if (!screen.contains(window->frameGeometry()))
        found << u"the window's frame %1 is not inside the screen's %2"_s.arg(
            describe(window->frameGeometry()), describe(screen));
    qInfo("%s: %d×%d, its frame %d×%d", qPrintable(window->objectName()), window->width(), window->height(),
          window->frameGeometry().width(), window->frameGeometry().height());
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !control->isVisibleTo(window) || !isControl(control))
            continue;
        const QString name = control->objectName().isEmpty()
                                 ? QString::fromLatin1(control->metaObject()->className())
                                 : control->objectName();
        const QString text = control->property("text").toString();
        const QString called = text.isEmpty() ? name : u"%1 \"%2\""_s.arg(name, text);
        for (const QWidget* panel = control->parentWidget(); panel; panel = panel->parentWidget()) {
            // Qt 6.4's splitter puts the pane at the right of a right-to-left file dialog a pixel
            // past its edge, which hides only the pane's frame line: a splitter's panes are
            // measured against what holds the splitter.
            if (qobject_cast<const QSplitter*>(panel))
                continue;
            const QRect place(control->mapTo(panel, QPoint(0, 0)), control->size());
            if (!panel->rect().contains(place)) {
                found << u"%1 at %2 stands out of %3 (%4)"_s.arg(called, describe(place), panel->objectName(),
                                                                 describe(panel->rect()));
                break;
            }
            if (panel == window)
                break;
        }
        // A layout squeezing a caption cuts it off; a picture's button of a fixed size is Qt's own.
        const QSize least = control->minimumSizeHint();
        if (!text.isEmpty() && laidOut(control) &&
            (control->width() < least.width() || control->height() < least.height()))
            found << u"%1 is %2×%3, less than the %4×%5 it needs"_s.arg(called)
                         .arg(control->width())
                         .arg(control->height())
                         .arg(least.width())
                         .arg(least.height());
    }
    return found;
}

} // namespace

class TestWindowsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void theScreenIsTheTestsOwn();
    void everyWindowOpensInsideTheScreen_data();
    void everyWindowOpensInsideTheScreen();
    void cleanup();

private:
    // Opens `which` as a user does and returns what is off the screen of each window it showed
    // ("window: what"); names a window that did not open.
    QStringList open(ProgramFixture& program, const QString& which);
    QList<QTranslator*> m_installed;
};

void TestWindowsOnScreen::theScreenIsTheTestsOwn() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->geometry().size(), screenSize());
    QCOMPARE(screen->logicalDotsPerInchY(), qreal(screenDpi()));
}

void TestWindowsOnScreen::everyWindowOpensInsideTheScreen_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("which");
    QStringList languages{u"en"_s};
    for (const QString& catalogue : QDir(u":/i18n"_s).entryList({u"lecternlamp_*.qm"_s})) {
        const QString language = catalogue.sliced(12).chopped(3);
        if (language != u"en")
            languages << language;
    }
    QVERIFY(languages.size() >= 9);
    const QStringList windows{u"main"_s,           u"about"_s,       u"report"_s, u"report's save"_s,
                              u"report's print"_s, u"name prompt"_s, u"agenda"_s, u"agenda's open"_s,
                              u"speaker view"_s,   u"lectern page"_s};
    for (const QString& language : std::as_const(languages))
        for (const QString& which : windows)
            QTest::addRow("%s, %s", qPrintable(language), qPrintable(which)) << language << which;
}

void TestWindowsOnScreen::everyWindowOpensInsideTheScreen() {
    QFETCH(QString, language);
    QFETCH(QString, which);
    m_installed = installTranslations({language});
    // The service outlives the program, whose lectern page stops sharing as it goes.
    SharingService service;
    ProgramFixture program;
    program.form().findChild<LecternPageSwitch*>()->setServiceLoader([&service] {
        return LoadedLecternService{&service, QString()};
    });
    program.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.form()));
    const QStringList found = open(program, which);
    QVERIFY2(found.isEmpty(), qPrintable(u"%1 on %2×%3 at %4 dpi:\n"_s.arg(which)
                                             .arg(screenSize().width())
                                             .arg(screenSize().height())
                                             .arg(screenDpi()) +
                                         found.join(u'\n')));
}

QStringList TestWindowsOnScreen::open(ProgramFixture& program, const QString& which) {
    TForm1& form = program.form();
    QStringList found;
    const auto look = [&found](QWidget* window) {
        // The layouts and scroll areas take the window's size from the events it has posted.
        QCoreApplication::processEvents();
        for (const QString& what : offScreen(window))
            found << window->objectName() + u": "_s + what;
    };
    ModalScript script;
    if (which == u"main") {
        look(&form);
        return found;
    }
    if (which == u"about") {
        script.then<TAboutBox>([&](TAboutBox* box) {
            look(box);
            box->accept();
        });
        form.Button1->click();
    } else if (which.startsWith(u"report")) {
        script.then<TForm2>([&](TForm2* report) {
            look(report);
            if (which == u"report's save")
                report->Button4->click();
            else if (which == u"report's print")
                report->Button1->click();
            report->accept();
        });
        if (which != u"report")
            script.then<QDialog>([&](QDialog* dialog) {
                look(dialog);
                dialog->reject();
            });
        form.Button2->click();
    } else if (which == u"name prompt") {
        form.Recordtimes->setChecked(true);
        form.StartB->click();
        program.seconds(1);
        script.then<InputQueryDialog>([&](InputQueryDialog* prompt) {
            look(prompt);
            prompt->reject();
        });
        form.StopB->click();
    } else if (which.startsWith(u"agenda")) {
        auto* agenda = form.findChild<AgendaSwitch*>();
        agenda->open();
        AgendaWindow* window = agenda->window();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return {u"the agenda did not open"_s};
        if (which == u"agenda") {
            look(window);
            return found;
        }
        script.then<QFileDialog>([&](QFileDialog* dialog) {
            look(dialog);
            dialog->reject();
        });
        window->findChild<QPushButton*>(u"open"_s)->click();
    } else if (which == u"speaker view") {
        auto* views = form.findChild<SpeakerViewSwitch*>();
        views->open();
        if (!views->view() || !QTest::qWaitForWindowExposed(views->view()))
            return {u"the speaker view did not open"_s};
        look(views->view());
        return found;
    } else if (which == u"lectern page") {
        auto* pages = form.findChild<LecternPageSwitch*>();
        pages->open();
        LecternPageWindow* window = pages->window();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return {u"the lectern page's window did not open"_s};
        look(window);
        return found;
    }
    if (!script.finished())
        found << u"%1 of the windows did not open"_s.arg(which);
    return found;
}

void TestWindowsOnScreen::cleanup() {
    for (QTranslator* translator : std::as_const(m_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_installed.clear();
}

// The offscreen platform is given the screen before the application starts, with window frames.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(u"screen.json"_s);
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(config));
    file.write(
        u"{\"synchronousWindowSystemEvents\": true, \"windowFrameMargins\": true, \"screens\": [{\"name\": "
        u"\"small\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, \"logicalDpi\": %3, "
        u"\"logicalBaseDpi\": 96, \"dpr\": 1}]}"_s.arg(screenSize().width())
            .arg(screenSize().height())
            .arg(screenDpi())
            .toUtf8());
    file.close();
    // Named from its own folder: the platform's options are parted by colons, as a drive letter is.
    QDir::setCurrent(dir.path());
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=screen.json"));
    QApplication app(argc, argv);
    TestWindowsOnScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windows_on_screen.moc"
