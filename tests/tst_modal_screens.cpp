// The modal windows on a desktop of two screens: each belongs to the main window and opens
// centred on the screen that holds it, wherever the other windows or the pointer are.
#include "report/input_query.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A laptop's panel (the primary screen) and a projector at its right.
const QRect panel(0, 0, 1280, 1024);
const QRect projector(1280, 0, 1920, 1080);

QString screenJson(const QRect& r, const char* name) {
    return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,
                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
        .arg(QLatin1String(name))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Opens the modal window named by which from the main window as a user does, and returns where
// it showed (its frame) and the window it belongs to.
struct Shown {
    QRect frame;
    QWidget* parent = nullptr;
};

Shown openModal(ProgramFixture& program, const QString& which) {
    TForm1& form = program.form();
    Shown shown;
    const auto look = [&shown](QWidget* window) {
        shown.frame = window->frameGeometry();
        shown.parent = window->parentWidget();
    };
    ModalScript script;
    if (which == u"about") {
        script.then<TAboutBox>([&](TAboutBox* box) {
            look(box);
            box->accept();
        });
        form.Button1->click();
    } else if (which == u"report") {
        script.then<TForm2>([&](TForm2* report) {
            look(report);
            report->accept();
        });
        form.Button2->click();
    } else {
        form.Recordtimes->setChecked(true);
        form.StartB->click();
        program.seconds(1);
        script.then<InputQueryDialog>([&](InputQueryDialog* prompt) {
            look(prompt);
            prompt->reject();
        });
        form.StopB->click();
    }
    if (!script.finished())
        qWarning("the %s window did not open", qPrintable(which));
    return shown;
}
} // namespace

class TestModalScreens : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void twoScreensAreSeen();
    void opensOnTheMainWindowsScreen_data();
    void opensOnTheMainWindowsScreen();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

void TestModalScreens::init() {
    m_program = std::make_unique<ProgramFixture>();
}

void TestModalScreens::cleanup() {
    m_program.reset();
}

void TestModalScreens::twoScreensAreSeen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), panel);
    QCOMPARE(screens.at(1)->geometry(), projector);
}

void TestModalScreens::opensOnTheMainWindowsScreen_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QRect>("mainScreen");
    for (const char* which : {"about", "report", "prompt"}) {
        QTest::addRow("%s, main window on the projector", which) << QString::fromLatin1(which) << projector;
        QTest::addRow("%s, main window on the panel", which) << QString::fromLatin1(which) << panel;
    }
}

void TestModalScreens::opensOnTheMainWindowsScreen() {
    QFETCH(QString, which);
    QFETCH(QRect, mainScreen);
    TForm1& form = m_program->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Near the top-left corner of its screen, so that a window centred over it would miss.
    form.move(mainScreen.topLeft() + QPoint(10, 10));
    // The pointer on the other screen: a window that follows it would miss too.
    const QRect other = mainScreen == panel ? projector : panel;
    QCursor::setPos(other.center());

    // Twice: the first showing and a later one.
    for (int showing = 1; showing <= 2; ++showing) {
        const Shown shown = openModal(*m_program, which);
        QCOMPARE(shown.parent, &form);
        const QPoint offCentre = shown.frame.center() - mainScreen.center();
        QVERIFY2(
            qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
            qPrintable(QStringLiteral("showing %1 at %2,%3 %4x%5, off the centre of its screen by %6, %7")
                           .arg(showing)
                           .arg(shown.frame.x())
                           .arg(shown.frame.y())
                           .arg(shown.frame.width())
                           .arg(shown.frame.height())
                           .arg(offCentre.x())
                           .arg(offCentre.y())));
    }
}

// The offscreen platform is given two screens before the application starts.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(config));
    file.write(QStringLiteral(R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": true,
                                   "screens": [%1, %2]})")
                   .arg(screenJson(panel, "panel"), screenJson(projector, "projector"))
                   .toUtf8());
    file.close();
    // Named from its own folder: the platform's options are parted by colons, as a drive letter is.
    QDir::setCurrent(dir.path());
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=screens.json"));
    QApplication app(argc, argv);
    TestModalScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modal_screens.moc"
