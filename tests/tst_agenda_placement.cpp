// Where F7's agenda opens on desktops of more than one screen, each screen with room for the
// main window: beside the main window where there is room, else over its lamps; never over the
// range panel, Start, Stop, Record Times or the clock where a place leaves them free, always on
// the main window's screen; shown again, back where the timer left it.
#include "TimerUnit_2_1/timer_surface.h"
#include "agenda/agenda_switch.h"
#include "agenda/agenda_window.h"
#include "support/control_table.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A projector's small mode, a full HD monitor at its right, and a laptop's panel beyond.
const QRect small(0, 0, 1280, 720);
const QRect fullHd(1280, 0, 1920, 1080);
const QRect laptop(3200, 0, 1366, 768);

QString screenJson(const QRect& r, const char* name) {
    return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,
                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
        .arg(QLatin1String(name))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// A control's place within the main window's client area, from the tests' own design table.
QRect designPlace(const char* name) {
    const QVector<DesignControl>& controls = designControls();
    for (const DesignControl& control : controls) {
        if (qstrcmp(control.name, name) != 0)
            continue;
        QRect place = control.geometry;
        for (const char* parent = control.parent; qstrcmp(parent, "clientArea") != 0;) {
            const auto found =
                std::find_if(controls.begin(), controls.end(),
                             [parent](const DesignControl& c) { return qstrcmp(c.name, parent) == 0; });
            if (found == controls.end())
                return {};
            place.translate(found->geometry.topLeft());
            parent = found->parent;
        }
        return place;
    }
    return {};
}

// The parts of the main window the timer watches or works during a meeting.
const char* const watched[] = {"Panel3", "Recordtimes", "StartB", "StopB", "Panel2", "Label1"};

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

class TestAgendaPlacement : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensBesideOrOverTheLampsOnly_data();
    void opensBesideOrOverTheLampsOnly();
    void comesBackWhereItWasLeft();

private:
    AgendaWindow* openAgenda();
    std::unique_ptr<ProgramFixture> m_program;
};

void TestAgendaPlacement::init() {
    m_program = std::make_unique<ProgramFixture>();
}

void TestAgendaPlacement::cleanup() {
    m_program.reset();
}

AgendaWindow* TestAgendaPlacement::openAgenda() {
    TForm1& form = m_program->form();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return nullptr;
    QTest::keyClick(form.windowHandle(), Qt::Key_F7);
    auto* agendaSwitch = form.findChild<AgendaSwitch*>();
    AgendaWindow* window = agendaSwitch ? agendaSwitch->window() : nullptr;
    if (!window || !window->isVisible() || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void TestAgendaPlacement::opensBesideOrOverTheLampsOnly_data() {
    QTest::addColumn<QRect>("screen");
    // Where the main window's frame stands on it: -1 at its left edge, 0 centred, 1 at its right.
    QTest::addColumn<int>("where");
    QTest::newRow("1280x720, centred") << small << 0;
    QTest::newRow("1920x1080, centred") << fullHd << 0;
    QTest::newRow("1366x768, centred") << laptop << 0;
    QTest::newRow("two screens: 1920x1080 at its left edge, 1280x720 beyond") << fullHd << -1;
    QTest::newRow("two screens: 1280x720 at its right edge, 1920x1080 beyond") << small << 1;
}

void TestAgendaPlacement::opensBesideOrOverTheLampsOnly() {
    QFETCH(QRect, screen);
    QFETCH(int, where);
    TForm1& form = m_program->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect client = form.geometry();
    const QRect outerNow = form.frameGeometry();
    const QMargins frame(client.left() - outerNow.left(), client.top() - outerNow.top(),
                         outerNow.right() - client.right(), outerNow.bottom() - client.bottom());
    const QSize outer = form.size().grownBy(frame);
    const int left = where < 0   ? screen.left()
                     : where > 0 ? screen.right() + 1 - outer.width()
                                 : screen.left() + (screen.width() - outer.width()) / 2;
    const QPoint corner(left, screen.top() + (screen.height() - outer.height()) / 2);
    form.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), form.size()));
    QTRY_COMPARE(form.frameGeometry().topLeft(), corner);

    AgendaWindow* agenda = openAgenda();
    QVERIFY(agenda);
    const QRect placed = agenda->frameGeometry();
    QVERIFY2(
        screen.contains(placed),
        qPrintable(QStringLiteral("agenda at %1 on the screen %2").arg(describe(placed), describe(screen))));
    // It keeps a useful size: no less than its minimum.
    QVERIFY(agenda->width() >= agenda->minimumSizeHint().width());
    QVERIFY(agenda->height() >= agenda->minimumSizeHint().height());
    for (const char* name : watched) {
        const QRect control(form.mapToGlobal(designPlace(name).topLeft()), designPlace(name).size());
        QVERIFY(!control.isEmpty());
        QVERIFY2(!placed.intersects(control),
                 qPrintable(QStringLiteral("agenda at %1 covers %2 at %3 (main window's frame at %4)")
                                .arg(describe(placed), QLatin1String(name), describe(control),
                                     describe(form.frameGeometry()))));
    }
}

void TestAgendaPlacement::comesBackWhereItWasLeft() {
    TForm1& form = m_program->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    AgendaWindow* agenda = openAgenda();
    QVERIFY(agenda);
    const QPoint left = agenda->geometry().topLeft() + QPoint(37, 23);
    agenda->move(agenda->pos() + QPoint(37, 23));
    QTRY_COMPARE(agenda->geometry().topLeft(), left);
    agenda->close();
    QVERIFY(!agenda->isVisible());
    QVERIFY(openAgenda() == agenda);
    QCOMPARE(agenda->geometry().topLeft(), left);
}

// The offscreen platform is given the screens before the application starts.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(config));
    file.write(
        QStringLiteral(R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": true,
                                   "screens": [%1, %2, %3]})")
            .arg(screenJson(small, "small"), screenJson(fullHd, "fullHd"), screenJson(laptop, "laptop"))
            .toUtf8());
    file.close();
    // Named from its own folder: the platform's options are parted by colons, as a drive letter is.
    QDir::setCurrent(dir.path());
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=screens.json"));
    QApplication app(argc, argv);
    TestAgendaPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_agenda_placement.moc"
