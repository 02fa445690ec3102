// The speaker view's options: the signal's name and shape beside its colour (at each signal, in
// English and in a translation, from the view's menu, its key and the clock panel's menu), and the
// window kept above the others without moving.

#include "TimerUnit_2_1/timer_surface.h"
#include "app/clock_panel_menu.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_switch.h"
#include "support/program_fixture.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);

// The shapes told apart by where their outline runs within their square: whether a point near
// each place of the square is inside the shape.
struct ShapeProbes {
    bool topLeft;
    bool bottomLeft;
    bool topMiddle;
    bool middle;
};
} // namespace
Q_DECLARE_METATYPE(ShapeProbes)

namespace {
// The shape's square in a grabbed view: it starts at the leftmost ink of the mark's area and is as
// high as the area.
QRect shapeSquare(const QImage& image, const QRect& area, const QColor& ink) {
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixelColor(x, y) == ink)
                return QRect(x, area.top(), area.height(), area.height());
    return {};
}

// The menu item with a text, or nullptr.
QAction* item(QMenu* menu, const QString& text) {
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
} // namespace

class TestSpeakerViewSignals : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void namesAndShapesAtEachSignal_data();
    void namesAndShapesAtEachSignal();
    void rightToLeftTheShapeComesFirst();
    void optionFromTheViewsMenuItsKeyAndTheClockPanel();
    void staysOnTopKeepsThePlace();

private:
    SpeakerViewSwitch* viewSwitch() { return m_program->form().findChild<SpeakerViewSwitch*>(); }
    SpeakerView* openView();
    QMenu* viewMenu(SpeakerView* view);
    QMenu* clockPanelMenu();
    std::unique_ptr<ProgramFixture> m_program;
    std::unique_ptr<QTranslator> m_translator;
};

void TestSpeakerViewSignals::init() {
    m_program = std::make_unique<ProgramFixture>();
    TForm1& form = m_program->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

void TestSpeakerViewSignals::cleanup() {
    m_program.reset();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

SpeakerView* TestSpeakerViewSignals::openView() {
    TForm1& form = m_program->form();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return nullptr;
    QTest::keyClick(form.windowHandle(), Qt::Key_F5);
    SpeakerView* view = viewSwitch() ? viewSwitch()->view() : nullptr;
    if (!view || !view->isVisible() || !QTest::qWaitForWindowExposed(view))
        return nullptr;
    return view;
}

QMenu* TestSpeakerViewSignals::viewMenu(SpeakerView* view) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), view->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(view, &event);
    QMenu* shown = nullptr;
    for (QMenu* menu : view->findChildren<QMenu*>())
        if (menu->isVisible())
            shown = menu;
    return shown;
}

QMenu* TestSpeakerViewSignals::clockPanelMenu() {
    TForm1& form = m_program->form();
    emit form.surface()->clockPanelMenuRequested(form.Panel2->mapToGlobal(form.Panel2->rect().center()));
    auto* menus = form.findChild<ClockPanelMenu*>();
    return menus ? menus->shownMenu() : nullptr;
}

void TestSpeakerViewSignals::namesAndShapesAtEachSignal_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<ShapeProbes>("shape");
    // Circle: round corners and a round top; triangle: a point at the top, the base's corners
    // filled; square: every corner filled.
    const ShapeProbes circle{false, false, true, true};
    const ShapeProbes triangle{false, true, true, true};
    const ShapeProbes square{true, true, true, true};
    // The default range is 4 to 6 minutes.
    QTest::newRow("green") << u"en"_s << 240 << u"Green"_s << u"green"_s << green << black << circle;
    QTest::newRow("yellow") << u"en"_s << 300 << u"Yellow"_s << u"yellow"_s << yellow << black << triangle;
    QTest::newRow("red") << u"en"_s << 360 << u"Red"_s << u"red"_s << red << white << square;
    QTest::newRow("German green") << u"de"_s << 240 << u"Grün"_s << u"grün"_s << green << black << circle;
    QTest::newRow("French yellow") << u"fr"_s << 300 << u"Jaune"_s << u"jaune"_s << yellow << black
                                   << triangle;
    QTest::newRow("Japanese red") << u"ja"_s << 360 << u"赤"_s << u"赤"_s << red << white << square;
}

void TestSpeakerViewSignals::namesAndShapesAtEachSignal() {
    QFETCH(QString, language);
    QFETCH(int, seconds);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QColor, background);
    QFETCH(QColor, ink);
    QFETCH(ShapeProbes, shape);
    if (language != u"en"_s) {
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(u":/i18n/lecternlamp_"_s + language + u".qm"_s));
        QCoreApplication::installTranslator(m_translator.get());
    }
    SpeakerView* view = openView();
    QVERIFY(view);
    QTest::keyClick(view, Qt::Key_N);
    QVERIFY(view->signalMarksShown());
    m_program->form().StartB->click();
    m_program->seconds(seconds);

    QCOMPARE(view->signalMarkName(), name);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view);
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Description), description);

    const QRect area = view->signalMarkRect();
    QVERIFY(!area.isEmpty());
    // The clock stays whole and large: the mark keeps out of its rectangle.
    QVERIFY(!area.intersects(view->clockRect()));
    QVERIFY2(area.height() >= view->height() / 10, "the mark is too small to read across a room");
    const QImage image = view->grab().toImage();
    const QRect square = shapeSquare(image, area, ink);
    QVERIFY2(square.isValid(), "no shape drawn in the mark's colour");
    QCOMPARE(image.pixelColor(square.left() - 3, square.center().y()), background);
    const int in = square.height() / 10;
    const struct {
        QPoint place;
        bool inside;
        const char* what;
    } probes[] = {
        {square.topLeft() + QPoint(in, in), shape.topLeft, "top left"},
        {square.bottomLeft() + QPoint(in, -in / 2), shape.bottomLeft, "bottom left"},
        {QPoint(square.center().x(), square.top() + in), shape.topMiddle, "top middle"},
        {square.center(), shape.middle, "middle"},
    };
    for (const auto& probe : probes)
        QVERIFY2(image.pixelColor(probe.place) == (probe.inside ? ink : background), probe.what);
    // The name is written beside the shape, in the same colour.
    int inkBeside = 0;
    for (int x = square.right() + square.width() / 4; x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); y += 2)
            inkBeside += image.pixelColor(x, y) == ink;
    QVERIFY2(inkBeside > 20, "no name beside the shape");
}

void TestSpeakerViewSignals::rightToLeftTheShapeComesFirst() {
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(u":/i18n/lecternlamp_ar.qm"_s));
    QCoreApplication::installTranslator(m_translator.get());
    SpeakerView* view = openView();
    QVERIFY(view);
    view->setLayoutDirection(Qt::RightToLeft);
    view->setSignalMarksShown(true);
    m_program->form().StartB->click();
    m_program->seconds(240);
    QCOMPARE(view->signalMarkName(), u"أخضر"_s);
    // The circle is the rightmost ink, the name at its left, next to it.
    const QRect area = view->signalMarkRect();
    const QImage image = view->grab().toImage();
    int right = -1;
    for (int x = area.right(); x >= area.left() && right < 0; --x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixelColor(x, y) == black)
                right = x;
    QVERIFY(right >= 0);
    const QRect square(right - area.height() + 1, area.top(), area.height(), area.height());
    const int in = square.height() / 10;
    QCOMPARE(image.pixelColor(square.center()), black);
    QCOMPARE(image.pixelColor(square.topRight() + QPoint(-in, in)), green);
    QCOMPARE(image.pixelColor(square.bottomLeft() + QPoint(in, -in)), green);
    int nameInk = 0;
    for (int x = square.left() - square.width(); x < square.left() - square.width() / 4; ++x)
        for (int y = area.top(); y <= area.bottom(); y += 2)
            nameInk += image.pixelColor(x, y) == black;
    QVERIFY2(nameInk > 20, "the name is not next to the circle");
}

void TestSpeakerViewSignals::optionFromTheViewsMenuItsKeyAndTheClockPanel() {
    // Off until asked for, and set from the clock panel before the view was ever opened.
    QMenu* panel = clockPanelMenu();
    QAction* fromPanel = item(panel, u"Signal names and shapes on the speaker view"_s);
    QVERIFY(fromPanel);
    QVERIFY(fromPanel->isCheckable());
    QVERIFY(!fromPanel->isChecked());
    fromPanel->trigger();
    panel->close();
    SpeakerView* view = openView();
    QVERIFY(view);
    QVERIFY(view->signalMarksShown());

    m_program->form().StartB->click();
    m_program->seconds(240);
    const QRect area = view->signalMarkRect();
    QVERIFY(!area.isEmpty());
    const auto inkInTheBand = [view, area] {
        const QImage image = view->grab().toImage();
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2)
                if (image.pixelColor(x, y) == black)
                    return true;
        return false;
    };
    QVERIFY(inkInTheBand());

    // N on the view turns it off and on; the view's menu shows the key beside its item.
    QTest::keyClick(view, Qt::Key_N);
    QVERIFY(!view->signalMarksShown());
    QVERIFY(view->signalMarkRect().isEmpty());
    QVERIFY2(!inkInTheBand(), "the mark is still drawn");
    QTest::keyClick(view, Qt::Key_N);
    QVERIFY(view->signalMarksShown());
    // With a modifier it is not the view's key.
    QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(view->signalMarksShown());

    QMenu* menu = viewMenu(view);
    QAction* fromView = item(menu, u"Signal &names and shapes"_s);
    QVERIFY(fromView);
    QVERIFY(fromView->isChecked());
    QCOMPARE(fromView->shortcut(), QKeySequence(u"N"_s));
    fromView->trigger();
    menu->close();
    QVERIFY(!view->signalMarksShown());
    QVERIFY(!inkInTheBand());

    // The clock panel's menu reads the view's state and sets it.
    panel = clockPanelMenu();
    fromPanel = item(panel, u"Signal names and shapes on the speaker view"_s);
    QVERIFY(fromPanel);
    QVERIFY(!fromPanel->isChecked());
    fromPanel->trigger();
    panel->close();
    QVERIFY(view->signalMarksShown());
    QVERIFY(inkInTheBand());
    // The accessible description still names the signal alone.
    QCOMPARE(view->accessibleDescription(), u"green"_s);
}

void TestSpeakerViewSignals::staysOnTopKeepsThePlace() {
    SpeakerView* view = openView();
    QVERIFY(view);
    QVERIFY(!view->isFullScreen());
    QVERIFY(!view->staysOnTop());
    view->setGeometry(QRect(QPoint(150, 120), QSize(640, 360)));
    QTRY_COMPARE(view->geometry(), QRect(QPoint(150, 120), QSize(640, 360)));
    const QRect place = view->geometry();
    // The same native window throughout: a meeting program that shares the window keeps it.
    const WId native = view->winId();
    QSignalSpy hidden(view->windowHandle(), &QWindow::visibleChanged);

    QTest::keyClick(view, Qt::Key_T);
    QVERIFY(view->staysOnTop());
    QVERIFY(view->isVisible());
    QVERIFY(view->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(view->winId(), native);
    QVERIFY(view->windowFlags().testFlag(Qt::Window));
    QCOMPARE(view->geometry(), place);

    // The menu item shows the state and the key, and turns it off in place.
    QMenu* menu = viewMenu(view);
    QAction* onTop = item(menu, u"Keep &above other windows"_s);
    QVERIFY(onTop);
    QVERIFY(onTop->isEnabled());
    QVERIFY(onTop->isChecked());
    QCOMPARE(onTop->shortcut(), QKeySequence(u"T"_s));
    onTop->trigger();
    menu->close();
    QVERIFY(!view->staysOnTop());
    QVERIFY(view->isVisible());
    QVERIFY(!view->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(view->geometry(), place);
    QCOMPARE(view->winId(), native);
    QVERIFY2(hidden.isEmpty(), "the view was hidden on the way");

    // Full-screen it is above the others already: the key and the item leave it alone.
    QTest::keyClick(view, Qt::Key_F11);
    QVERIFY(view->isFullScreen());
    QTest::keyClick(view, Qt::Key_T);
    QVERIFY(!view->staysOnTop());
    menu = viewMenu(view);
    onTop = item(menu, u"Keep &above other windows"_s);
    QVERIFY(onTop);
    QVERIFY(!onTop->isEnabled());
    menu->close();
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_COMPARE(view->geometry(), place);

    // Kept above, it still closes and opens with F5 as before.
    QTest::keyClick(view, Qt::Key_T);
    QVERIFY(view->staysOnTop());
    QTest::keyClick(view, Qt::Key_F5);
    QVERIFY(!view->isVisible());
    viewSwitch()->open();
    QVERIFY(view->isVisible());
    QVERIFY(view->staysOnTop());
}

QTEST_MAIN(TestSpeakerViewSignals)
#include "tst_speaker_view_signals.moc"
