// The speaker view: its colour, text and bar through a speech, F5 from every kind of control, F11
// and Escape on it, the size of its text, where it opens, and what a tick repaints (F1 to F4 on it:
// tst_keys).

#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_placement.h"
#include "speaker_view/speaker_view_switch.h"
#include "support/lamp_looks.h"
#include "support/program_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPaintEvent>
#include <QtTest>

namespace {
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);

// Collects the rectangles of every paint of a window and its children, in the window's
// coordinates.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* window)
        : m_window(window) {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    QVector<QRect> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                painted.append(r.translated(widget->mapTo(m_window, QPoint(0, 0))));
        }
        return false;
    }

private:
    QWidget* m_window;
};

// The colour of the view's pixel at a place, as painted.
QColor pixelAt(SpeakerView* view, QPoint place) {
    return view->grab().toImage().pixelColor(place);
}

// Whether any pixel of the clock text's rectangle has the colour: the text is drawn in it.
bool textDrawnIn(SpeakerView* view, const QColor& colour) {
    const QImage image = view->grab().toImage();
    const QRect r = view->clockRect() & view->rect();
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}
} // namespace

class TestSpeakerView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void followsTheDefaultTimeline_data();
    void followsTheDefaultTimeline();
    void followsStopTheLampTestAndTheCountDown();
    void barFollowsTheProgressBar();
    void f5OpensAndClosesFromEveryWindow_data();
    void f5OpensAndClosesFromEveryWindow();
    void doubleClickOnTheClockOpensIt();
    void textSizeFollowsTheWindow_data();
    void textSizeFollowsTheWindow();
    void aTickRepaintsOnlyTheClockAndTheBar();
    void exposedToAccessibility();
    void screenChoice_data();
    void screenChoice();
    void placeBesideTheMainWindow_data();
    void placeBesideTheMainWindow();
    void onOneScreenAWindowThatTogglesFullScreen();

private:
    SpeakerViewSwitch* viewSwitch() { return m_program->form().findChild<SpeakerViewSwitch*>(); }
    // Shows the main window and opens the view with F5 as the window system delivers it.
    SpeakerView* openView();
    std::unique_ptr<ProgramFixture> m_program;
};

void TestSpeakerView::init() {
    m_program = std::make_unique<ProgramFixture>();
    TForm1& form = m_program->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

void TestSpeakerView::cleanup() {
    m_program.reset();
}

SpeakerView* TestSpeakerView::openView() {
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

void TestSpeakerView::followsTheDefaultTimeline_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::newRow("started") << 1 << "00 : 01"
                             << "none" << black << white;
    QTest::newRow("just before the minimum") << 239 << "03 : 59"
                                             << "none" << black << white;
    QTest::newRow("minimum") << 240 << "04 : 00"
                             << "green" << green << black;
    QTest::newRow("half way") << 300 << "05 : 00"
                              << "yellow" << yellow << black;
    QTest::newRow("maximum") << 360 << "06 : 00"
                             << "red" << red << white;
    QTest::newRow("over time") << 400 << "06 : 40"
                               << "red" << red << white;
}

void TestSpeakerView::followsTheDefaultTimeline() {
    QFETCH(int, seconds);
    QFETCH(QString, clock);
    QFETCH(QString, signal);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    SpeakerView* view = openView();
    QVERIFY(view);
    TForm1& form = m_program->form();
    form.StartB->click();
    m_program->seconds(seconds);
    // Within the tick itself, before any other event: the view follows in the same event.
    QCOMPARE(view->clockText(), clock);
    QCOMPARE(view->clockText(), form.clockText());
    QCOMPARE(view->signalName(), signal);
    QCOMPARE(view->accessibleDescription(), signal);
    QCOMPARE(pixelAt(view, QPoint(3, 3)), background);
    QCOMPARE(pixelAt(view, QPoint(view->width() - 3, view->height() / 2)), background);
    QVERIFY2(textDrawnIn(view, text), "the clock text is not drawn in its colour");
}

void TestSpeakerView::followsStopTheLampTestAndTheCountDown() {
    SpeakerView* view = openView();
    QVERIFY(view);
    TForm1& form = m_program->form();
    form.StartB->click();
    m_program->seconds(250);
    QCOMPARE(view->signalName(), QStringLiteral("green"));

    form.StopB->click(); // the lamps go dark, the time stays
    QCOMPARE(view->signalName(), QStringLiteral("none"));
    QCOMPARE(pixelAt(view, QPoint(3, 3)), black);
    QCOMPARE(view->clockText(), QStringLiteral("04 : 10"));
    form.StopB->click();
    QCOMPARE(view->clockText(), QStringLiteral("00 : 00"));

    const struct {
        Lamp* lamp;
        const char* signal;
        QColor colour;
    } tests[] = {{form.Shape1, "green", green}, {form.Shape2, "yellow", yellow}, {form.Shape3, "red", red}};
    for (const auto& test : tests) {
        rightClick(test.lamp, test.lamp->rect().center());
        QCOMPARE(view->signalName(), QLatin1String(test.signal));
        QCOMPARE(pixelAt(view, QPoint(3, 3)), test.colour);
    }

    form.StopB->click();
    form.CDown->click();
    QCOMPARE(view->signalName(), QStringLiteral("none"));
    m_program->advance(1000);
    QCOMPARE(view->clockText(), QStringLiteral("10"));
    m_program->seconds(4);
    QCOMPARE(view->clockText(), QStringLiteral("6"));
    QVERIFY(textDrawnIn(view, white));
    QCOMPARE(pixelAt(view, QPoint(3, 3)), black);
}

void TestSpeakerView::barFollowsTheProgressBar() {
    SpeakerView* view = openView();
    QVERIFY(view);
    TForm1& form = m_program->form();
    const QColor blue(0, 0, 255);
    const QRect strip = view->barStrip();
    QVERIFY(strip.height() >= 2 && strip.height() <= view->height() / 20);
    QCOMPARE(strip.bottom(), view->height() - 1);
    QVERIFY(!view->barShown());
    QCOMPARE(pixelAt(view, QPoint(2, strip.center().y())), black);

    form.StartB->click(); // 04 - 06 minutes: the bar runs to 360 seconds
    m_program->seconds(90);
    QVERIFY(view->barShown());
    const int y = strip.center().y();
    QCOMPARE(pixelAt(view, QPoint(2, y)), blue);
    QCOMPARE(pixelAt(view, QPoint(view->width() / 4 - 3, y)), blue);
    QCOMPARE(pixelAt(view, QPoint(view->width() / 4 + 3, y)), black);
    QCOMPARE(pixelAt(view, QPoint(2, strip.top() - 2)), black); // thin: only the strip

    form.StopB->click(); // the main window hides its bar
    QVERIFY(!view->barShown());
    QCOMPARE(pixelAt(view, QPoint(2, y)), black);
}

void TestSpeakerView::f5OpensAndClosesFromEveryWindow_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("state");
    for (const char* focus :
         {"Form1", "StartB", "button0203", "PlaySounds", "CDown", "manSpinEditmin", "PostSpinEdit"})
        for (const char* state : {"halted", "running", "counting down"}) {
            const bool inRangePanel =
                QByteArray(focus).startsWith("button") || QByteArray(focus).startsWith("man") ||
                QByteArray(focus) == "PostSpinEdit" || QByteArray(focus) == "PlaySounds";
            if (qstrcmp(state, "running") == 0 && inRangePanel)
                continue; // the range panel is disabled while the clock runs
            QTest::addRow("%s %s", focus, state) << QString::fromLatin1(focus) << QString::fromLatin1(state);
        }
}

void TestSpeakerView::f5OpensAndClosesFromEveryWindow() {
    QFETCH(QString, focus);
    QFETCH(QString, state);
    TForm1& form = m_program->form();
    if (state == u"running") {
        form.StartB->click();
        m_program->seconds(3);
    } else if (state == u"counting down") {
        form.CDown->click();
        m_program->advance(1000);
    }
    QWidget* widget = focus == u"Form1" ? static_cast<QWidget*>(&form) : form.findChild<QWidget*>(focus);
    QVERIFY(widget && widget->isEnabled());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    widget->setFocus();
    QCOMPARE(form.focusWidget(), widget);
    const bool running = form.Timer1->enabled();
    const bool countingDown = form.Timer2->enabled();
    const QString clock = form.clockText();

    QTest::keyClick(form.windowHandle(), Qt::Key_F5);
    SpeakerView* view = viewSwitch()->view();
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->clockText(), clock);

    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view->windowHandle(), Qt::Key_F5);
    QVERIFY(!view->isVisible());

    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_F5); // and open again
    QVERIFY(view->isVisible());
    QCOMPARE(viewSwitch()->view(), view);

    // F5 touched neither the clock nor the count-down.
    QCOMPARE(form.Timer1->enabled(), running);
    QCOMPARE(form.Timer2->enabled(), countingDown);
    QCOMPARE(form.clockText(), clock);
}

void TestSpeakerView::doubleClickOnTheClockOpensIt() {
    TForm1& form = m_program->form();
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, form.Label1->mapTo(&form, QPoint(20, 20)));
    QVERIFY(viewSwitch()->isOpen());
    QCOMPARE(viewSwitch()->view()->clockText(), QStringLiteral("00 : 00"));
}

void TestSpeakerView::textSizeFollowsTheWindow_data() {
    QTest::addColumn<QSize>("size");
    // Whether the text takes the whole of its share of the height (its digits a third of the
    // window's) and of the width (nine tenths): "00 : 00" is about five times as wide as its
    // digits are high, so on 16:9 it takes both, on squarer windows the width limits it and on
    // wider ones the height.
    QTest::addColumn<bool>("fullHeight");
    QTest::addColumn<bool>("fullWidth");
#ifdef Q_OS_WIN
    // Windows' Arial Black is narrower than the look-alike Linux draws it with: on 16:9 the
    // height limits it.
    QTest::newRow("full HD") << QSize(1920, 1080) << true << false;
    QTest::newRow("the window") << QSize(640, 360) << true << false;
#else
    QTest::newRow("full HD") << QSize(1920, 1080) << true << true;
    QTest::newRow("the window") << QSize(640, 360) << true << true;
#endif
    QTest::newRow("5:4 screen") << QSize(1280, 1024) << false << true;
    QTest::newRow("portrait") << QSize(400, 800) << false << true;
    QTest::newRow("wide 3:1") << QSize(3000, 1000) << true << false;
    QTest::newRow("low strip") << QSize(1000, 150) << true << false;
}

void TestSpeakerView::textSizeFollowsTheWindow() {
    QFETCH(QSize, size);
    QFETCH(bool, fullHeight);
    QFETCH(bool, fullWidth);
    SpeakerView* view = openView();
    QVERIFY(view);
    view->showNormal();
    view->resize(size);
    QTRY_COMPARE(view->size(), size);
    const int third = size.height() / 3;
    const int maxWidth = size.width() * 9 / 10;
    for (const QString& text : {QStringLiteral("00 : 00"), QStringLiteral("7"), QStringLiteral("59 : 58")}) {
        m_program->form().setClockText(text);
        const QFont font = view->findChild<QLabel*>()->font();
        QCOMPARE(font.family(), m_program->form().Label1->font().family());
        const QFontMetrics metrics(font);
        const int digits = metrics.tightBoundingRect(QStringLiteral("0")).height();
        const int widest =
            qMax(metrics.horizontalAdvance(text), metrics.horizontalAdvance(QStringLiteral("00 : 00")));
        const QString figures = QStringLiteral("digits %1 px high, text %2 px wide").arg(digits).arg(widest);
        QVERIFY2(digits <= third && widest <= maxWidth, qPrintable(figures));
        QVERIFY2((digits >= third * 19 / 20) == fullHeight, qPrintable(figures));
        QVERIFY2((widest >= maxWidth * 19 / 20) == fullWidth, qPrintable(figures));
        // Centred, and all of it on the window.
        QVERIFY(qAbs(view->clockRect().center().x() - size.width() / 2) <= 1);
        QVERIFY(qAbs(view->clockRect().center().y() - size.height() / 2) <= 1);
        QVERIFY(view->rect().contains(view->clockRect()));
    }
}

void TestSpeakerView::aTickRepaintsOnlyTheClockAndTheBar() {
    SpeakerView* view = openView();
    QVERIFY(view);
    view->showNormal();
    view->resize(960, 540);
    QTRY_COMPARE(view->size(), QSize(960, 540));
    TForm1& form = m_program->form();
    form.StartB->click();
    m_program->seconds(10);
    QApplication::processEvents();

    PaintRecorder recorder(view);
    for (int tick = 0; tick < 5; ++tick) {
        m_program->seconds(1);
        QApplication::processEvents();
    }
    QVERIFY(!recorder.painted.isEmpty());
    QRegion ticks;
    // The text, its digits a third of the height, sits in the middle; the bar along the bottom edge.
    const QRect middle(0, 540 / 4, 960, 540 / 2);
    const QRect bottom(0, 540 - 540 / 20, 960, 540 / 20);
    for (const QRect& r : std::as_const(recorder.painted)) {
        QVERIFY2(
            middle.contains(r) || bottom.contains(r),
            qPrintable(
                QStringLiteral("painted %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        ticks += r;
    }
    qint64 area = 0;
    for (const QRect& r : ticks)
        area += qint64(r.width()) * r.height();
    QVERIFY2(area < 960 * 540 * 2 / 5, qPrintable(QString::number(area)));
    // From "00 : 11" to "00 : 15" only the last digit changed: the rest of the text was left alone.
    const QRegion text = ticks & view->clockRect();
    qint64 textArea = 0;
    for (const QRect& r : text)
        textArea += qint64(r.width()) * r.height();
    const QRect clock = view->clockRect();
    QVERIFY2(textArea < qint64(clock.width()) * clock.height() / 3, qPrintable(QString::number(textArea)));
    QVERIFY(!text.contains(clock.topLeft() + QPoint(clock.width() / 10, clock.height() / 2)));

    recorder.painted.clear();
    m_program->seconds(240 - 15); // green: everything changes colour
    QApplication::processEvents();
    QRegion all;
    for (const QRect& r : std::as_const(recorder.painted))
        all += r;
    QVERIFY(all.contains(view->rect().topLeft()) && all.contains(view->rect().bottomRight()));
}

void TestSpeakerView::exposedToAccessibility() {
    SpeakerView* view = openView();
    QVERIFY(view);
    TForm1& form = m_program->form();
    form.setClockText(QStringLiteral("03 : 21"));
    rightClick(form.Shape2, form.Shape2->rect().center());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view);
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Speaker view"));
    QCOMPARE(window->text(QAccessible::Description), QStringLiteral("yellow"));
    const auto shownLabels = [window] {
        QStringList labels;
        for (int i = 0; i < window->childCount(); ++i)
            if (window->child(i)->role() == QAccessible::StaticText && !window->child(i)->state().invisible)
                labels.append(window->child(i)->text(QAccessible::Name) + u'|' +
                              window->child(i)->text(QAccessible::Description));
        return labels;
    };
    QCOMPARE(shownLabels(), QStringList{QStringLiteral("03 : 21|")});
    // A message is read as it is written, markup and all, and said to be the speaker's message.
    QVERIFY(!form.surface()->showMessage(QStringLiteral("<b>Two</b> minutes")));
    QCOMPARE(shownLabels(), (QStringList{QStringLiteral("03 : 21|"),
                                         QStringLiteral("<b>Two</b> minutes|Message to the speaker")}));
    form.surface()->clearMessage();
    QCOMPARE(shownLabels(), QStringList{QStringLiteral("03 : 21|")});
}

void TestSpeakerView::screenChoice_data() {
    QTest::addColumn<QVector<QRect>>("screens");
    QTest::addColumn<int>("mainScreen");
    QTest::addColumn<int>("chosen");
    const QRect laptop(0, 0, 1280, 1024);
    const QRect projector(1280, 0, 1920, 1080);
    const QRect small(3200, 0, 800, 600);
    QTest::newRow("one screen") << QVector<QRect>{laptop} << 0 << -1;
    QTest::newRow("main on the laptop") << QVector<QRect>{laptop, projector} << 0 << 1;
    QTest::newRow("main on the projector") << QVector<QRect>{laptop, projector} << 1 << 0;
    QTest::newRow("three: the largest other") << QVector<QRect>{small, laptop, projector} << 1 << 2;
    QTest::newRow("three: main on the largest") << QVector<QRect>{small, laptop, projector} << 2 << 1;
    QTest::newRow("equal: the first")
        << QVector<QRect>{laptop, projector, projector.translated(1920, 0)} << 0 << 1;
    QTest::newRow("main on none") << QVector<QRect>{laptop, projector} << -1 << 1;
}

void TestSpeakerView::screenChoice() {
    QFETCH(QVector<QRect>, screens);
    QFETCH(int, mainScreen);
    QFETCH(int, chosen);
    QCOMPARE(speakerViewScreenIndex(screens, mainScreen), chosen);
}

void TestSpeakerView::placeBesideTheMainWindow_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("lamps");
    QTest::addColumn<QRect>("expected");
    const QSize size(640, 360);
    // The available area is 1920 × 1050 (a panel of 30 pixels at the bottom); the lamps take the
    // window's top left, 697 × 313 under a title bar of 37.
    auto lampsOf = [](const QRect& main) { return QRect(main.topLeft(), QSize(697, 37 + 313)); };
    const QRect right(100, 100, 918, 547);
    QTest::newRow("right of it") << right << lampsOf(right) << QRect(QPoint(1018, 100), size);
    const QRect left(1000, 200, 918, 547);
    QTest::newRow("left of it") << left << lampsOf(left) << QRect(QPoint(360, 200), size);
    const QRect below(500, 0, 918, 547);
    QTest::newRow("below it") << below << lampsOf(below) << QRect(QPoint(500, 547), size);
    const QRect above(500, 600, 918, 450);
    QTest::newRow("above it") << above << lampsOf(above) << QRect(QPoint(500, 240), size);
    // Centred, the window leaves 509 pixels at either side and 252 above and below: the screen's
    // top left corner covers 131 × 108 of the window, all of it title bar and lamps.
    const QRect centred(509, 252, 902, 546);
    QTest::newRow("nothing free: the corner over the lamps")
        << centred << lampsOf(centred) << QRect(QPoint(0, 0), size);
    // Over the whole screen, no place 360 high keeps to the 350 rows of title bar and lamps: the
    // view covers 10 rows under the lamps, and nothing of the range buttons at the right.
    const QRect maximised(0, 0, 1920, 1050);
    QTest::newRow("window over the whole screen: over the lamps")
        << maximised << lampsOf(maximised) << QRect(QPoint(0, 0), size);
}

void TestSpeakerView::placeBesideTheMainWindow() {
    QFETCH(QRect, main);
    QFETCH(QRect, lamps);
    QFETCH(QRect, expected);
    QCOMPARE(besideWindow(main, QSize(640, 360), QRect(0, 0, 1920, 1050), lamps), expected);
}

void TestSpeakerView::onOneScreenAWindowThatTogglesFullScreen() {
    if (QGuiApplication::screens().size() != 1)
        QFAIL("the offscreen platform has one screen");
    SpeakerView* view = openView();
    QVERIFY(view);
    QVERIFY(!view->isFullScreen());
    QCOMPARE(view->size(), QSize(640, 360));
    QVERIFY(view->screen()->availableGeometry().contains(view->frameGeometry()));
    // F11 takes the screen it stands on, Escape leaves it.
    QTest::keyClick(view->windowHandle(), Qt::Key_F11);
    QVERIFY(view->isFullScreen());
    QTRY_COMPARE(view->geometry(), view->screen()->geometry());
    QTest::keyClick(view->windowHandle(), Qt::Key_Escape);
    QVERIFY(!view->isFullScreen());
    QTRY_COMPARE(view->size(), QSize(640, 360));
    // A double-click does the same as F11, both ways.
    QTest::mouseDClick(view->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(view->isFullScreen());
    QTRY_COMPARE(view->geometry(), view->screen()->geometry());
    QTest::mouseDClick(view->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!view->isFullScreen());
    QTRY_COMPARE(view->size(), QSize(640, 360));
}

QTEST_MAIN(TestSpeakerView)
#include "tst_speaker_view.moc"
