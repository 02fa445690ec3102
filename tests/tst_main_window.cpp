// The main window as start-up leaves it, its proportional re-layout and the colour button.

#include "platform/fonts.h"
#include "support/control_table.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QColorDialog>
#include <QFontDatabase>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

namespace {
// Searches the whole tree below the window by object name and returns null when there is no such
// control.
QWidget* control(TForm1& form, const char* name) {
    return form.findChild<QWidget*>(QLatin1String(name));
}

// Widgets that are neither a label nor a button give a null string.
QString captionOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

// nearbyint follows the current rounding mode, by default half to even, so 37.5 becomes 38 and
// 22.5 becomes 22. The expected places are computed this way because the window's re-layout rounds
// the same way.
int scaled(int value, double ratio) {
    return int(std::nearbyint(value * ratio));
}

// Resizes the window so that its outer size becomes outer, as a user dragging the frame would.
void resizeOuter(TForm1& form, QSize outer) {
    // resize() sets the size without the frame, so the frame's share, measured from the shown
    // window, is taken off first.
    const QSize frame = form.frameGeometry().size() - form.geometry().size();
    form.resize(outer - frame);
    // The re-layout may come after the resize call, so this waits until it has taken in the new
    // size. If the wait fails, only this helper returns and the calling test goes on.
    QTRY_COMPARE(form.JvFormAutoSize1->rememberedOuterSize(), outer);
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controlsStandAtTheirDesignPlaces_data();
    void controlsStandAtTheirDesignPlaces();
    void startsHaltedWithItsDefaults();
    void fontsAreTheLayoutFamiliesOrTheirLookAlikes();
    void tabOrderFollowsTheLayout_data();
    void tabOrderFollowsTheLayout();
    void widerByHalfScalesEveryControlButThePlainButtonsSizes();
    void heightOnlyChangeLeavesLeftsAndWidths();
    void ratiosRoundHalfToEven_data();
    void ratiosRoundHalfToEven();
    void ruleVanishesAfterOneHalving();
    void ruleStaysInSmallStepsDownToHalf();
    void clockAlwaysFillsItsPanel();
    void scrollBarsShowWhenControlsReachBeyondTheClientArea();
    void colourButtonConfirmedColoursTheWindowOnly();
    void colourButtonCancelledChangesNothing();
    void controlsExposeThemselvesToAssistiveTechnology();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

void TestMainWindow::init() {
    // A new window for each test, so sizes, colours and checks changed by one test do not reach
    // the next.
    m_program = std::make_unique<ProgramFixture>();
}

void TestMainWindow::cleanup() {
    // Qt Test calls this after a failed test too, so a window left half way through a script is
    // also taken down.
    m_program.reset();
}

void TestMainWindow::controlsStandAtTheirDesignPlaces_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The row's name is the control's object name, which the test uses to find it. A row without a
    // caption gives a null string, while an empty caption stays empty but not null.
    for (const DesignControl& row : designControls())
        QTest::newRow(row.name) << QString::fromLatin1(row.kind) << QString::fromLatin1(row.parent)
                                << row.geometry << (row.caption ? QString::fromUtf8(row.caption) : QString());
}

void TestMainWindow::controlsStandAtTheirDesignPlaces() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The control is looked up by the name of the current row, so each row checks one control in a
    // window of its own.
    QWidget* w = control(form, QTest::currentDataTag());
    QVERIFY(w);
    // A derived class passes as well; on failure the real class name is shown.
    QVERIFY2(w->inherits(kind.toLatin1()), w->metaObject()->className());
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    // The progress bar is the one control that starts hidden.
    QVERIFY(w->isVisible() || w == form.ProgressBar1);
    // Null means that the table states no caption; an empty caption is compared and must really be
    // empty.
    if (!caption.isNull())
        QCOMPARE(captionOf(w), caption);
}

void TestMainWindow::startsHaltedWithItsDefaults() {
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    // Without an active window there is no focus widget, and the check for the Start button below
    // would fail.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QCOMPARE(form.windowTitle(), QStringLiteral("Lecternlamp"));
    QCOMPARE(form.size(), TForm1::designClientSize);
    QCOMPARE(form.clockText(), QStringLiteral("00 : 00"));
    QVERIFY(!form.ProgressBar1->isVisible());
    QVERIFY(!form.ProgressBar1->isTextVisible());
    QCOMPARE(QApplication::focusWidget(), form.StartB);

    QVERIFY(form.button0406->isChecked());
    QCOMPARE(form.manSpinEditmin->value(), 0);
    QCOMPARE(form.manSpinEditmin->maximum(), 60);
    QCOMPARE(form.manSpinEditmax->value(), 0);
    QCOMPARE(form.manSpinEditmax->maximum(), 120);
    QCOMPARE(form.PostSpinEdit->value(), 15);
    QCOMPARE(form.PostSpinEdit->maximum(), 60);
    QVERIFY(form.PlaySounds->isChecked());
    QVERIFY(!form.Recordtimes->isChecked());

    // Both timers are set to one second but stand still until something starts them.
    QVERIFY(!form.Timer1->enabled());
    QCOMPARE(form.Timer1->interval(), 1000);
    QVERIFY(!form.Timer2->enabled());
    QCOMPARE(form.Timer2->interval(), 1000);

    // The idle look goes with the half-bright colours checked next: 128 where full brightness
    // would be 255.
    for (Lamp* lamp : {form.Shape1, form.Shape2, form.Shape3})
        QCOMPARE(lamp->look(), LampLook::Idle);
    QCOMPARE(form.Shape1->brushColor(), QColor(0, 128, 0));
    QCOMPARE(form.Shape2->brushColor(), QColor(128, 128, 0));
    QCOMPARE(form.Shape3->brushColor(), QColor(128, 0, 0));
    QCOMPARE(form.Shape1->accessibleName(), QStringLiteral("Green lamp"));
    QCOMPARE(form.Shape2->accessibleDescription(), QStringLiteral("idle"));
    // The rectangle is square, so the lamp is a true circle, set in by 12 from the left.
    QCOMPARE(form.Shape1->circleRect(), QRect(12, 0, 217, 217));

    QCOMPARE(form.Panel1->palette().color(QPalette::Window), QColor(0, 0, 0));
    QCOMPARE(form.Panel2->palette().color(QPalette::Window), QColor(0, 0, 128));
    QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(form.Label1->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    // The three panels must share the same frame: raised and one unit wide. The clock's place
    // relies on it, since its label starts one unit inside its panel.
    for (QFrame* panel : {form.Panel1, form.Panel2, form.Panel3}) {
        QCOMPARE(panel->frameShape(), QFrame::Panel);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        QCOMPARE(panel->lineWidth(), 1);
    }
    QVERIFY(form.BitBtn1->wordWrap());
    QVERIFY(!form.StartB->icon().isNull());
    QVERIFY(!form.windowIcon().isNull());
}

void TestMainWindow::fontsAreTheLayoutFamiliesOrTheirLookAlikes() {
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    // The layout's families as the look-alikes that draw them here: the program's own Tahoma
    // clone, Arimo for Arial, Inter at black weight for Arial Black, Comic Neue for Comic Sans MS.
    struct Expect {
        QWidget* widget;
        const char* family;
        int pixels;
        int weight;
    };
#ifdef Q_OS_WIN
    // Windows has the layout's own families. (Which font draws them under Wine, which lacks some,
    // is not asked: the offscreen platform there answers Tahoma for all.)
    const char* const clockFamily = "Arial Black";
    const int clockWeight = QFont::Normal;
    const char* const arial = "Arial";
    const char* const comicSans = "Comic Sans MS";
#else
    const char* const clockFamily = "Inter";
    const int clockWeight = QFont::Black;
    const char* const arial = "Arimo";
    const char* const comicSans = "Comic Neue";
#endif
    // Sizes are in pixels, not points, so they do not change with the screen's resolution.
    const Expect expected[] = {
        {&form, "Tahoma", 11, QFont::Normal},
        {form.Label1, clockFamily, 97, clockWeight},
        {form.Label2, arial, 13, QFont::Bold},
        {form.button1520, "Tahoma", 13, QFont::Normal},
        {form.ColorButton, "Tahoma", 11, QFont::Bold},
        {form.BitBtn1, comicSans, 11, QFont::Normal},
        {form.Recordtimes, "Tahoma", 11, QFont::Normal},
    };
    for (const Expect& e : expected) {
        const QFont font = e.widget->font();
        QCOMPARE(font.family(), QLatin1String(e.family));
#ifndef Q_OS_WIN
        // font() only tells which family was asked for; QFontInfo tells which one draws. Without
        // this check a missing font replaced by another would go unnoticed.
        QCOMPARE(QFontInfo(font).family(), QLatin1String(e.family));
#endif
        QCOMPARE(font.pixelSize(), e.pixels);
        QCOMPARE(font.weight(), QFont::Weight(e.weight));
    }
    QVERIFY(form.ColorButton->font().underline());
    // The free Tahoma clone is registered by the program itself.
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Tahoma")));
}

void TestMainWindow::tabOrderFollowsTheLayout_data() {
    // How a range is chosen before the walk: nothing (start-up), "code" (setChecked on the button
    // named), "click" (on it), "F4" (on Start), "F4 away" (on the button named, then another window
    // active and this one again, which gives that button the focus back), or an arrow key pressed on
    // the button named.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("on");
    // The range button checked after it: the group's one Tab stop.
    QTest::addColumn<QString>("checked");
    // With no way of choosing given, none of the branches in the test runs and the check stays
    // where start-up put it.
    QTest::newRow("04 - 06 minutes, as at start-up") << ""
                                                     << ""
                                                     << "button0406";
    QTest::newRow("01 - 02 minutes, by code") << "code"
                                              << "button0102"
                                              << "button0102";
    QTest::newRow("manual range, clicked") << "click"
                                           << "buttonman"
                                           << "buttonman";
    QTest::newRow("F4 from 04 - 06 minutes") << "F4"
                                             << ""
                                             << "button0507";
    // Here the focus and the check part: the focus comes back to the old button while the check
    // has moved on. The Tab stop must follow the check.
    QTest::newRow("F4 on the focused 04 - 06 minutes, the window left and back") << "F4 away"
                                                                                 << "button0406"
                                                                                 << "button0507";
    QTest::newRow("Down from 04 - 06 minutes") << "Down"
                                               << "button0406"
                                               << "button0203";
    // The arrows go by where the buttons stand in the window, so from the last choice Up leads to
    // 01 - 02 minutes.
    QTest::newRow("Up from the manual range") << "Up"
                                              << "buttonman"
                                              << "button0102";
}

void TestMainWindow::tabOrderFollowsTheLayout() {
    QFETCH(QString, how);
    QFETCH(QString, on);
    QFETCH(QString, checked);
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Used only in the branches whose rows name a button; the start-up and plain F4 rows leave it
    // alone.
    auto* target = form.findChild<QAbstractButton*>(on);
    auto* expectedChecked = form.findChild<QAbstractButton*>(checked);
    // The expected button is used from here on without further checks, so a wrong name in the
    // table must stop the test now.
    QVERIFY(expectedChecked);
    // Keys go to the window, which hands them to the control with the focus, as the window system's do.
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form.windowHandle(), key, modifiers);
    };

    if (how == u"code") {
        target->setChecked(true);
    } else if (how == u"click") {
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (how == u"F4") {
        press(Qt::Key_F4);
    } else if (how == u"F4 away") {
        target->setFocus();
        press(Qt::Key_F4);
        // A second top-level window takes the activation away. It lives only in this branch and is
        // gone before the Tab walk starts.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The focus is back on the button that had it, although F4 has checked another one in the
        // meantime.
        QCOMPARE(QApplication::focusWidget(), target);
        // Lets events posted by the change of window run before the walk begins.
        QCoreApplication::processEvents();
    } else if (!how.isEmpty()) {
        // The arrow keys move the check and the focus together, to the nearest range button that way.
        target->setChecked(true);
        target->setFocus();
        // The key acts on the focused button, which is why both the check and the focus were put
        // there first.
        press(how == u"Up" ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), expectedChecked);
    }
    // Checked before the walk, so that a wrong choice is not reported as a wrong Tab order.
    QVERIFY(expectedChecked->isChecked());

    // The Tab stops from Start round to Start again: of the range buttons only the checked one;
    // PlaySounds, the spin edits, "c" and "?" take the focus by a click only.
    const QList<QWidget*> stops = {form.StopB, expectedChecked, form.Recordtimes, form.Button2,
                                   form.CDown, form.BitBtn1,    form.StartB};
    // The walk needs a known start. Start is also the last entry of the list, so the forward loop
    // ends where it began.
    form.StartB->setFocus();
    for (QWidget* stop : stops) {
        press(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused == stop,
                 qPrintable(QStringLiteral("Tab reached %1, expected %2")
                                .arg(focused ? focused->objectName() : QStringLiteral("nothing"),
                                     stop->objectName())));
    }
    // Shift+Tab walks the same stops backwards.
    for (qsizetype i = stops.size() - 2; i >= -1; --i) {
        QWidget* stop = i >= 0 ? stops[i] : form.StartB;
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused == stop,
                 qPrintable(QStringLiteral("Shift+Tab reached %1, expected %2")
                                .arg(focused ? focused->objectName() : QStringLiteral("nothing"),
                                     stop->objectName())));
    }
    // The walk chose nothing.
    QVERIFY(expectedChecked->isChecked());
}

void TestMainWindow::widerByHalfScalesEveryControlButThePlainButtonsSizes() {
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize outer = form.JvFormAutoSize1->rememberedOuterSize();
    // For an odd width the division by 2 would cut off a half and the ratio would not be exactly
    // 1.5, so the expected values could be off by one.
    QVERIFY(outer.width() % 2 == 0); // so that half as wide again is a whole size
    // Only the width changes, so tops and heights must keep their design values in the loop below.
    resizeOuter(form, QSize(outer.width() * 3 / 2, outer.height()));

    for (const DesignControl& row : designControls()) {
        QWidget* w = control(form, row.name);
        const QString name = QLatin1String(row.name);
        // These three move with the window but keep their width; the others scale in both.
        const bool plainButton = name == u"ColorButton" || name == u"Button1" || name == u"Button2";
        QRect expected(scaled(row.geometry.x(), 1.5), row.geometry.y(),
                       plainButton ? row.geometry.width() : scaled(row.geometry.width(), 1.5),
                       row.geometry.height());
        // The clock's label is not scaled from its own place. It fills the panel inside its frame,
        // one unit in from each side and so two smaller each way.
        if (name == u"Label1")
            expected = QRect(QPoint(1, 1), form.Panel2->size() - QSize(2, 2));
        QVERIFY2(w->geometry() == expected, row.name);
    }
    // 80 × 1.5 = 120, one value checked without the helper that computes the others.
    QCOMPARE(form.StartB->width(), 120);
    // The font keeps its size although the panel around it has grown.
    QCOMPARE(form.Label1->font().pixelSize(), 97);
}

void TestMainWindow::heightOnlyChangeLeavesLeftsAndWidths() {
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize outer = form.JvFormAutoSize1->rememberedOuterSize();
    resizeOuter(form, QSize(outer.width(), outer.height() + 100));
    // One operand is made a double first; dividing the two whole numbers would give 1 and hide the
    // scaling.
    const double hr = double(outer.height() + 100) / outer.height();
    for (const DesignControl& row : designControls()) {
        // The label takes its place from its panel and not from the ratio.
        if (qstrcmp(row.name, "Label1") == 0)
            continue;
        QWidget* w = control(form, row.name);
        QCOMPARE(w->x(), row.geometry.x());
        QCOMPARE(w->width(), row.geometry.width());
        // Tops follow the height ratio alone, rounded as the window rounds them.
        QCOMPARE(w->y(), scaled(row.geometry.y(), hr));
    }
}

void TestMainWindow::ratiosRoundHalfToEven_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("expected");
    // The halves come in pairs, one going up and one going down, so rounding halves up or cutting
    // them off fails in at least one row.
    QTest::newRow("25 x 1.5 = 37.5 to even 38") << 25 << 1.5 << 38;
    QTest::newRow("15 x 1.5 = 22.5 to even 22") << 15 << 1.5 << 22;
    QTest::newRow("1 x 0.5 = 0.5 to even 0") << 1 << 0.5 << 0;
    QTest::newRow("3 x 0.5 = 1.5 to even 2") << 3 << 0.5 << 2;
    // 10.7 is no half and goes to the nearest whole number, 11.
    QTest::newRow("plain rounding up") << 10 << 1.07 << 11;
}

void TestMainWindow::ratiosRoundHalfToEven() {
    QFETCH(int, value);
    QFETCH(double, ratio);
    QFETCH(int, expected);
    // Through the window's own re-layout: a control at left = value, with a remembered width of 1000.
    QWidget window;
    QWidget child(&window);
    // The same number serves as left, top, width and height, so one row checks the rounding of all
    // four.
    child.setGeometry(value, value, value, value);
    FormAutoSize autoSize(&window);
    autoSize.addControl(&child);
    // The first call has no earlier size to compare with and only sets the one to remember; the
    // second then scales by the ratio of the two.
    autoSize.relayout(QSize(1000, 1000));
    // The size is cut to a whole number, so a ratio in the table may have three decimals at most:
    // 1.07 gives 1070, and 1070 / 1000 is 1.07 again.
    autoSize.relayout(QSize(int(1000 * ratio), int(1000 * ratio)));
    QCOMPARE(child.geometry(), QRect(expected, expected, expected, expected));
}

void TestMainWindow::ruleVanishesAfterOneHalving() {
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize outer = form.JvFormAutoSize1->rememberedOuterSize();
    resizeOuter(form, QSize(outer.width(), outer.height() / 2));
    // The rule is 1 high. Half of that is 0.5, which rounds to the even 0.
    QCOMPARE(form.Shape4->height(), 0);
    resizeOuter(form, outer);
    // Each re-layout scales the current size and not the design size, so doubling 0 leaves 0 and
    // the rule does not come back.
    QCOMPARE(form.Shape4->height(), 0);
}

void TestMainWindow::ruleStaysInSmallStepsDownToHalf() {
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize outer = form.JvFormAutoSize1->rememberedOuterSize();
    // Each step is measured from the one before, so its ratio stays well above a half: going from
    // 400 to 390, for example, gives 0.975, which rounds back to 1.
    for (int h = outer.height() - 10; h >= outer.height() / 2; h -= 10)
        resizeOuter(form, QSize(outer.width(), h));
    // The window has ended near the same half height that makes the rule vanish in one step; the
    // result depends on the way taken.
    QCOMPARE(form.Shape4->height(), 1);
}

void TestMainWindow::clockAlwaysFillsItsPanel() {
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize outer = form.JvFormAutoSize1->rememberedOuterSize();
    // One size is larger, one is small and odd, and the last is the start again, so rounding
    // errors left by the earlier steps would show.
    for (QSize size : {QSize(outer.width() * 2, outer.height() + 77), QSize(333, 211), outer}) {
        resizeOuter(form, size);
        // Compared with the panel's inner rectangle as it is now, not with a scaled design value.
        QCOMPARE(form.Label1->geometry(), form.Panel2->contentsRect());
    }
}

void TestMainWindow::scrollBarsShowWhenControlsReachBeyondTheClientArea() {
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.scrollArea()->horizontalScrollBar()->isVisible());
    // Plain buttons keep their size while the window shrinks, so "T-Report" soon reaches past
    // the client area; any control beyond it brings the scroll bars.
    form.setMinimumSize(1, 1);
    const QSize outer = form.JvFormAutoSize1->rememberedOuterSize();
    resizeOuter(form, QSize(outer.width() / 8, outer.height() / 8));
    // Either bar will do, and the check waits because the bars may appear only after the resize
    // has been handled.
    QTRY_VERIFY(form.scrollArea()->horizontalScrollBar()->isVisible() ||
                form.scrollArea()->verticalScrollBar()->isVisible());
}

void TestMainWindow::colourButtonConfirmedColoursTheWindowOnly() {
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    // Taken before the click, because this panel's own colour is not a fixed number in the test
    // but must still be the same afterwards.
    const QColor face = form.Panel3->palette().color(QPalette::Window);
    QColor offered;
    ModalScript chooseRed;
    // The step must be set before the click: the dialog opens and closes inside it, and finished()
    // is asked straight after. It captures locals by reference, which outlive the dialog.
    chooseRed.then<QColorDialog>([&](QColorDialog* dialog) {
        offered = dialog->currentColor();
        dialog->setCurrentColor(Qt::red);
        dialog->accept();
    });
    QTest::mouseClick(form.ColorButton, Qt::LeftButton);
    QVERIFY(chooseRed.finished());
    // The dialog starts from the last chosen colour, which is black before anything has been
    // chosen.
    QCOMPARE(offered, QColor(Qt::black));
    QCOMPARE(form.color(), QColor(Qt::red));
    QCOMPARE(form.Panel1->palette().color(QPalette::Window), QColor(0, 0, 0));
    QCOMPARE(form.Panel2->palette().color(QPalette::Window), QColor(0, 0, 128));
    QCOMPARE(form.Panel3->palette().color(QPalette::Window), face);
    // The palette alone would not prove what is painted, so two pixels of the drawn window are
    // read. Image and window positions agree only at a device pixel ratio of 1.
    QCOMPARE(form.grab().toImage().pixelColor(1, 1), QColor(Qt::red));     // the border
    QCOMPARE(form.grab().toImage().pixelColor(705, 100), QColor(Qt::red)); // between the panels

    // Opened again, it offers red.
    ModalScript cancel;
    // The second script only looks at the colour offered and cancels, so red can only come from
    // the first confirmation.
    cancel.then<QColorDialog>([&](QColorDialog* dialog) {
        offered = dialog->currentColor();
        dialog->reject();
    });
    QTest::mouseClick(form.ColorButton, Qt::LeftButton);
    QVERIFY(cancel.finished());
    QCOMPARE(offered, QColor(Qt::red));
}

void TestMainWindow::colourButtonCancelledChangesNothing() {
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    const QColor before = form.color();
    ModalScript cancel;
    cancel.then<QColorDialog>([](QColorDialog* dialog) {
        // A colour is picked before cancelling; without it the test could not tell a cancelled
        // choice from no choice.
        dialog->setCurrentColor(Qt::blue);
        dialog->reject();
    });
    QTest::mouseClick(form.ColorButton, Qt::LeftButton);
    QVERIFY(cancel.finished());
    QCOMPARE(form.color(), before);
    // The colour to offer next time is untouched as well, not just the window's.
    QCOMPARE(form.lastChosenColor(), QColor(Qt::black));
}

void TestMainWindow::controlsExposeThemselvesToAssistiveTechnology() {
    ProgramFixture& fixture = *m_program;
    TForm1& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const DesignControl& row : designControls()) {
        QWidget* w = control(form, row.name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // Without an interface the calls below would go through a null pointer, so the test stops
        // here and names the control.
        QVERIFY2(a, row.name);
        // A control with a caption must be announced by exactly that text. Without one it must
        // still have some name, except for frames and the progress bar; labels are frames too and
        // so are excused with them.
        if (row.caption && *row.caption)
            QVERIFY2(a->text(QAccessible::Name) == QString::fromUtf8(row.caption), row.name);
        else if (!qobject_cast<QFrame*>(w) && w != form.ProgressBar1)
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), row.name);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(form.PlaySounds)->state().checked, true);
    QCOMPARE(QAccessible::queryAccessibleInterface(form.Recordtimes)->state().checked, false);
    QAccessibleInterface* pma = QAccessible::queryAccessibleInterface(form.PostSpinEdit);
    // Value and limit are read through the accessible interface and must agree with the spin
    // edit's start values.
    QCOMPARE(pma->valueInterface()->currentValue().toInt(), 15);
    QCOMPARE(pma->valueInterface()->maximumValue().toInt(), 60);
    QAccessibleInterface* lamp = QAccessible::queryAccessibleInterface(form.Shape3);
    QCOMPARE(lamp->text(QAccessible::Name), QStringLiteral("Red lamp"));
    QCOMPARE(lamp->text(QAccessible::Description), QStringLiteral("idle"));
    // The interface was fetched before the click and is asked again after it, so the description
    // must follow the lamp's state and not be fixed when the interface is made.
    form.StartB->click();
    QCOMPARE(lamp->text(QAccessible::Description), QStringLiteral("armed"));
}

// Widgets need a full QApplication, which this macro creates before running the slots.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
