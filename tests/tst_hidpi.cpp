// The program's windows on a screen of 144 dots per inch that Qt leaves unscaled: the report
// window scales its 96-dpi layout and fonts by one and a half as the about window does, with every
// caption inside its control, and prints in the font of its design; the main window, laid out in
// pixels, keeps the style's sizes of 96 dpi.
#include "platform/text_scale.h"
#include "report/memo.h"
#include "report/report_printing.h"
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOption>
#include <QtTest>

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void init() { m_program = std::make_unique<ProgramFixture>(); }
    void cleanup() { m_program.reset(); }

    void screenIsUnscaledAt144();
    void textScaleRoundsAndUndoes_data();
    void textScaleRoundsAndUndoes();
    void reportControlsScaleByOneAndAHalf_data();
    void reportControlsScaleByOneAndAHalf();
    void reportCaptionsFitTheirControls();
    void reportPrintsInTheDesignFont();
    void mainWindowKeepsTheStyleSizesOf96Dpi_data();
    void mainWindowKeepsTheStyleSizesOf96Dpi();
    void aboutAndReportKeepTheStyleSizesOfTheScreen();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

void TestHiDpi::screenIsUnscaledAt144() {
    QCOMPARE(Form2->logicalDpiY(), 144);
    QCOMPARE(Form2->devicePixelRatio(), 1.0);
}

void TestHiDpi::textScaleRoundsAndUndoes_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("scaled");
    QTest::newRow("96 dpi leaves it") << 96 << 11 << 11;
    QTest::newRow("144 dpi, a half up") << 144 << 11 << 17;
    QTest::newRow("144 dpi, whole") << 144 << 294 << 441;
    QTest::newRow("120 dpi, a quarter down") << 120 << 11 << 14;
    QTest::newRow("120 dpi, three quarters up") << 120 << 19 << 24;
    QTest::newRow("192 dpi") << 192 << 423 << 846;
    QTest::newRow("72 dpi, smaller") << 72 << 13 << 10;
}

void TestHiDpi::textScaleRoundsAndUndoes() {
    QFETCH(int, dpi);
    QFETCH(int, design);
    QFETCH(int, scaled);
    const TextScale scale(dpi);
    QCOMPARE(scale(design), scaled);
    QCOMPARE(scale.unscaled(scaled), design);
    QCOMPARE(scale(QRect(design, 0, design, 1)), QRect(scaled, 0, scaled, scale(1)));
}

void TestHiDpi::reportControlsScaleByOneAndAHalf_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Each number of the layout times 1.5, halves rounded up.
    QTest::newRow("Memo1") << "Memo1" << QRect(24, 45, 542, 386);
    QTest::newRow("Button1") << "Button1" << QRect(32, 441, 113, 38);
    QTest::newRow("Button4") << "Button4" << QRect(171, 441, 113, 38);
    QTest::newRow("Button3") << "Button3" << QRect(311, 441, 113, 38);
    QTest::newRow("Button2") << "Button2" << QRect(452, 441, 113, 38);
}

void TestHiDpi::reportControlsScaleByOneAndAHalf() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* control = Form2->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(Form2->size(), QSize(593, 501));
    QCOMPARE(Form2->minimumSize(), Form2->maximumSize());
    // The heading stands at its scaled place, its scaled height; its width is at least the scaled one.
    QCOMPARE(Form2->Label1->pos(), QPoint(192, 12));
    QCOMPARE(Form2->Label1->height(), 35);
    QVERIFY(Form2->Label1->width() >= 165);
    // Fonts: the window's 11 pixels and the heading's 19, times 1.5.
    QCOMPARE(Form2->font().pixelSize(), 17);
    QCOMPARE(control->font().pixelSize(), 17);
    QCOMPARE(Form2->Label1->font().pixelSize(), 29);
}

void TestHiDpi::reportCaptionsFitTheirControls() {
    const QLabel* heading = Form2->Label1;
    const QFontMetrics headingMetrics(heading->font());
    QVERIFY2(headingMetrics.horizontalAdvance(heading->text()) <= heading->width(),
             qPrintable(QStringLiteral("the heading's text is %1 wide in %2")
                            .arg(headingMetrics.horizontalAdvance(heading->text()))
                            .arg(heading->width())));
    QVERIFY(headingMetrics.height() <= heading->height());
    for (const QPushButton* button : {Form2->Button1, Form2->Button4, Form2->Button3, Form2->Button2}) {
        // The style's content rectangle of the button, where its caption is drawn.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        QVERIFY2(metrics.horizontalAdvance(button->text()) <= contents.width() &&
                     metrics.height() <= contents.height(),
                 qPrintable(button->text() + QStringLiteral(" does not fit")));
    }
}

void TestHiDpi::reportPrintsInTheDesignFont() {
    // The 17-pixel font of the screen goes to the printer as the design's 11 pixels (8 points).
    QCOMPARE(reportPrintFont(*Form2->Memo1).pixelSize(), 11);
    QCOMPARE(reportPrintFont(*Form2->Memo1).family(), Form2->Memo1->font().family());
}

void TestHiDpi::mainWindowKeepsTheStyleSizesOf96Dpi_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("pixels");
    // Fusion's sizes at 96 dpi; at 144 they are 21, 21, 24 and 21.
    QTest::newRow("radio indicator") << "button1520" << int(QStyle::PM_ExclusiveIndicatorWidth) << 14;
    QTest::newRow("check indicator") << "PlaySounds" << int(QStyle::PM_IndicatorWidth) << 14;
    QTest::newRow("picture button icon") << "StartB" << int(QStyle::PM_ButtonIconSize) << 16;
    QTest::newRow("scroll bar") << "clientArea" << int(QStyle::PM_ScrollBarExtent) << 14;
}

void TestHiDpi::mainWindowKeepsTheStyleSizesOf96Dpi() {
    QFETCH(QString, control);
    QFETCH(int, metric);
    QFETCH(int, pixels);
    auto* widget = m_program->form().findChild<QWidget*>(control);
    QVERIFY(widget);
    QStyleOption option;
    option.initFrom(widget);
    const auto pixelMetric = QStyle::PixelMetric(metric);
    QCOMPARE(widget->style()->pixelMetric(pixelMetric, &option, widget), pixels);
    QCOMPARE(widget->style()->pixelMetric(pixelMetric, nullptr, widget), pixels);
    // The caller's option is left as it was given.
    QCOMPARE(option.fontMetrics.fontDpi(), 144.0);
    // The scroll bars the client area shows when the window is small are of the same style.
    const auto* scroll = m_program->form().findChild<QScrollArea*>();
    QCOMPARE(scroll->verticalScrollBar()->style(), widget->style());
}

void TestHiDpi::aboutAndReportKeepTheStyleSizesOfTheScreen() {
    // Their scroll bars and buttons grow with their text.
    for (QWidget* window : {static_cast<QWidget*>(AboutBox), static_cast<QWidget*>(Form2)}) {
        QStyleOption option;
        option.initFrom(window);
        QCOMPARE(window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, window), 21);
    }
}

int main(int argc, char** argv) {
    // A screen of 144 dpi that Qt leaves unscaled, set before the application reads its screens.
    qputenv("QT_FONT_DPI", "144");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
