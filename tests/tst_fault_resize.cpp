// The main window shrunk to a few pixels and enlarged again, in one step or many. The re-layout
// rule lets controls that shrank to nothing stay nothing, but the window goes on: it paints, times
// a speech with its lamps and cues, takes the function keys and opens the report.
#include "support/control_table.h"
#include "support/lamp_looks.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QMoveEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(QList<QSize>)
Q_DECLARE_METATYPE(QMargins)

namespace {
// One step of the re-layout rule: place and size times the window's change of width and height,
// each to the nearest whole number with halves to the even one; plain push buttons keep their
// size and only move.
QRect relaidOut(const QRect& g, double wr, double hr, bool keepSize) {
    const auto nearest = [](double v) { return int(std::nearbyint(v)); }; // ties to even by default
    return QRect(nearest(g.x() * wr), nearest(g.y() * hr), keepSize ? g.width() : nearest(g.width() * wr),
                 keepSize ? g.height() : nearest(g.height() * hr));
}
} // namespace

using namespace Qt::StringLiterals;

class TestFaultResize : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_program.reset(); }

    void shrunkToAFewPixelsAndEnlargedAgain_data();
    void shrunkToAFewPixelsAndEnlargedAgain();
    void frameArrivingAfterTheFirstSizeIsNoResize_data();
    void frameArrivingAfterTheFirstSizeIsNoResize();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

void TestFaultResize::init() {
    m_program = std::make_unique<ProgramFixture>();
    m_program->form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->form()));
}

void TestFaultResize::shrunkToAFewPixelsAndEnlargedAgain_data() {
    QTest::addColumn<QList<QSize>>("sizes"); // client sizes, in order
    const QSize design = TForm1::designClientSize;
    QTest::newRow("one step each way") << QList<QSize>{{3, 3}, design};
    QList<QSize> halvings;
    for (QSize size(design.width() / 2, design.height() / 2); !size.isEmpty();
         size = QSize(size.width() / 2, size.height() / 2))
        halvings.append(size);
    for (qsizetype i = halvings.size() - 2; i >= 0; --i)
        halvings.append(halvings[i]);
    halvings.append(design);
    QTest::newRow("halved down to a pixel, doubled back") << halvings;
    QTest::newRow("height alone") << QList<QSize>{{design.width(), 2}, design};
    QTest::newRow("width alone, then huge") << QList<QSize>{{2, design.height()}, {9000, 6000}, design};
}

void TestFaultResize::shrunkToAFewPixelsAndEnlargedAgain() {
    QFETCH(QList<QSize>, sizes);
    TForm1& form = m_program->form();
    // Where each control of the layout must end up, worked out step by step by the rule (the
    // clock's label is left out: it fills its panel).
    QHash<QWidget*, QRect> expected;
    for (const DesignControl& row : designControls()) {
        if (qstrcmp(row.name, "Label1") == 0)
            continue;
        auto* control = form.findChild<QWidget*>(QLatin1String(row.name));
        QVERIFY2(control, row.name);
        expected.insert(control, control->geometry());
    }
    const auto keepsItsSize = [&form](QWidget* control) {
        return control == form.ColorButton || control == form.Button1 || control == form.Button2;
    };

    for (const QSize& size : std::as_const(sizes)) {
        const QSize from = form.frameGeometry().size(); // the rule scales by the outer size
        form.resize(size);
        QCoreApplication::processEvents();
        // Qt keeps a window above the least size its layout needs (68 × 68 here); the real
        // program under X goes below it in the end-to-end check.
        QCOMPARE(form.size(), size.expandedTo(form.minimumSize()));
        const QSize to = form.frameGeometry().size();
        for (auto it = expected.begin(); it != expected.end(); ++it)
            *it = relaidOut(*it, double(to.width()) / from.width(), double(to.height()) / from.height(),
                            keepsItsSize(it.key()));
        // The clock fills its panel at every size, and the client area always covers the view.
        QCOMPARE(form.Label1->geometry(), form.Panel2->contentsRect());
        QVERIFY(form.scrollArea()->widget()->width() >= form.scrollArea()->viewport()->width());
        QVERIFY(form.scrollArea()->widget()->height() >= form.scrollArea()->viewport()->height());
        if (size.width() * size.height() <= 4'000'000)
            QVERIFY(!form.grab().isNull());
    }
    QCOMPARE(form.size(), TForm1::designClientSize);

    // Every control is where the rule puts it: the plain push buttons at their design size, the
    // others as rounding left them, those that shrank to nothing still nothing.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(it.key()->geometry() == it.value(), qPrintable(it.key()->objectName()));

    // The window goes on: F1 starts the clock, which lights the green lamp with its cue at the
    // minute and counts on; F1 stops it, F2 resets it.
    form.button0102->setChecked(true);
    QTest::keyClick(form.StartB, Qt::Key_F1);
    QVERIFY(form.Timer1->enabled());
    m_program->seconds(61);
    QCOMPARE(form.clockText(), QStringLiteral("01 : 01"));
    QCOMPARE(lampLooks(form), QStringLiteral("lit/armed/armed"));
    QCOMPARE(m_program->cues.played, QStringList{QStringLiteral("1k")});
    QTest::keyClick(form.StartB, Qt::Key_F1);
    QVERIFY(!form.Timer1->enabled());
    QCOMPARE(form.clockText(), QStringLiteral("01 : 01"));
    QTest::keyClick(form.StartB, Qt::Key_F2);
    QCOMPARE(form.clockText(), QStringLiteral("00 : 00"));

    // "T-Report" opens the report, which closes again.
    ModalScript script;
    script.then<QDialog>([](QDialog* report) { report->accept(); });
    form.Button2->click();
    QCOMPARE(script.answered(), 1);
    QVERIFY(!form.grab().isNull());
}

void TestFaultResize::frameArrivingAfterTheFirstSizeIsNoResize_data() {
    // Frames as window managers report them (left, top, right, bottom), the one of a maximised
    // window, and whether the window manager's reparenting moved the client (Qt then sends a move
    // event) or the frame became known with no event of its own.
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QMargins>("maximisedFrame");
    QTest::addColumn<bool>("moved");
    // When the window manager tells the maximised window's frame: "after" its resize (openbox),
    // "with" it (xfwm4), or "before" it, just ahead in the same batch of events (xfwm4 at times).
    QTest::addColumn<QString>("maximisedFrameTold");
    QTest::newRow("openbox, moved") << QMargins(1, 20, 1, 5) << QMargins(0, 19, 0, 0) << true << u"after"_s;
    QTest::newRow("openbox, not moved")
        << QMargins(1, 20, 1, 5) << QMargins(0, 19, 0, 0) << false << u"after"_s;
    QTest::newRow("xfwm4, moved") << QMargins(5, 29, 5, 5) << QMargins(0, 24, 0, 0) << true << u"with"_s;
    QTest::newRow("xfwm4, not moved") << QMargins(5, 29, 5, 5) << QMargins(0, 24, 0, 0) << false << u"with"_s;
    QTest::newRow("xfwm4, frame told first")
        << QMargins(5, 29, 5, 5) << QMargins(0, 24, 0, 0) << true << u"before"_s;
    QTest::newRow("a title bar only") << QMargins(0, 41, 0, 0) << QMargins(0, 41, 0, 0) << false << u"with"_s;
}

void TestFaultResize::frameArrivingAfterTheFirstSizeIsNoResize() {
    QFETCH(QMargins, frame);
    QFETCH(QMargins, maximisedFrame);
    QFETCH(bool, moved);
    QFETCH(QString, maximisedFrameTold);
    TForm1& form = m_program->form();
    // The window is shown with no frame yet (Qt moves it as it maps it); the window manager's
    // frame comes later.
    QMargins reported;
    form.JvFormAutoSize1->setFrameSource([&reported] { return reported; });
    QMoveEvent mapped(form.pos(), form.pos());
    QCoreApplication::sendEvent(&form, &mapped);
    QHash<QWidget*, QRect> expected;
    for (const DesignControl& row : designControls()) {
        if (qstrcmp(row.name, "Label1") != 0)
            expected.insert(form.findChild<QWidget*>(QLatin1String(row.name)), row.geometry);
    }
    const auto keepsItsSize = [&form](QWidget* control) {
        return control == form.ColorButton || control == form.Button1 || control == form.Button2;
    };
    const auto expectRuled = [&] {
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(it.key()->geometry() == it.value(),
                     qPrintable(it.key()->objectName() + QStringLiteral(" at ") +
                                QString::number(it.key()->x()) + u',' + QString::number(it.key()->y()) +
                                u' ' + QString::number(it.key()->width()) + u'x' +
                                QString::number(it.key()->height())));
    };
    reported = frame;
    if (moved) {
        QMoveEvent move(form.pos() + QPoint(frame.left(), frame.top()), form.pos());
        QCoreApplication::sendEvent(&form, &move);
    }
    expectRuled(); // a frame alone moves nothing

    // Each step: the client sizes before and after, the frames before and after.
    struct Step {
        QSize client;
        QMargins frameAfter;
    };
    const QSize design = TForm1::designClientSize;
    const QSize outer = design.grownBy(frame);
    const QList<Step> steps{
        {{design.width(), design.height() + 100}, frame}, // the height alone
        {{outer.width() * 3 / 2 - frame.left() - frame.right(), design.height() + 100}, frame},
        {QSize(1280, 1024).shrunkBy(maximisedFrame), maximisedFrame}, // maximised
    };
    QSize client = design;
    QMargins before = frame;
    for (const Step& step : steps) {
        const QSize from = client.grownBy(before);
        const QSize to = step.client.grownBy(step.frameAfter);
        const bool changed = step.frameAfter != before;
        const bool late = changed && maximisedFrameTold == u"after"_s;
        if (!late)
            reported = step.frameAfter;
        if (changed && maximisedFrameTold == u"before"_s) {
            // The frame's move and the resize reach the window one after the other, before anything
            // posted in between.
            QMoveEvent framed(form.pos() + QPoint(0, 1), form.pos());
            QCoreApplication::sendEvent(&form, &framed);
            QResizeEvent resized(step.client, form.size());
            QCoreApplication::sendEvent(&form, &resized);
        }
        form.resize(step.client);
        QCoreApplication::processEvents();
        if (late) {
            reported = step.frameAfter;
            QMoveEvent framed(form.pos() + QPoint(0, 1), form.pos());
            QCoreApplication::sendEvent(&form, &framed);
            // The window learns that no resize came with the frame once the waiting events are in.
            QCoreApplication::processEvents();
        }
        QCOMPARE(form.size(), step.client);
        for (auto it = expected.begin(); it != expected.end(); ++it)
            *it = relaidOut(*it, double(to.width()) / from.width(), double(to.height()) / from.height(),
                            keepsItsSize(it.key()));
        expectRuled();
        client = step.client;
        before = step.frameAfter;
    }
}

QTEST_MAIN(TestFaultResize)
#include "tst_fault_resize.moc"
