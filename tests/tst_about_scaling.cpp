// The about window on a screen of 144 dots per inch where Qt itself does not scale: the window
// scales its 96-dpi layout and fonts by one and a half.

#include "About/bevel_panel.h"
#include "About/link_label.h"
#include "About/taboutbox.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// Builds one about box at a logical density of 144 dots per inch, with Qt's own scaling switched
// off, and compares the places, sizes and font heights of its controls with fixed pixel values.
// The environment has to be set in main before the application object exists; initTestCase then
// creates the window, and the table-driven tests share it and only read from it.
class TestAboutScaling : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void placesAndSizes_data();
    void placesAndSizes();
    void fonts_data();
    void fonts();

private:
    std::unique_ptr<TAboutBox> m_box;
};

// Checks the two conditions that the expected numbers rest on. When a check fails here, Qt Test
// runs none of the other tests, so a wrong screen setup shows up as one failure and not as many
// wrong sizes.
void TestAboutScaling::initTestCase() {
    registerProgramFonts();
    m_box = std::make_unique<TAboutBox>();
    QCOMPARE(m_box->logicalDpiX(), 144);
    QCOMPARE(m_box->devicePixelRatio(), 1.0);
}

void TestAboutScaling::placesAndSizes_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    // Each place and size times 1.5, halves rounded up.
    QTest::newRow("Panel1") << "Panel1" << QRect(12, 12, 722, 578);
    QTest::newRow("ProgramIcon") << "ProgramIcon" << QRect(12, 3, 171, 170);
    QTest::newRow("Memo1") << "Memo1" << QRect(12, 176, 698, 386);
    // The left edge shows the rounding: 7 times 1.5 is 10.5, which becomes 11.
    QTest::newRow("OKButton") << "OKButton" << QRect(11, 594, 723, 32);
}

void TestAboutScaling::placesAndSizes() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    auto* widget = m_box->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(m_box->size(), QSize(755, 635));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(m_box->minimumSize(), m_box->maximumSize());
    QCOMPARE(m_box->ProductName->pos(), QPoint(192, 24));
    QCOMPARE(m_box->Version->pos(), QPoint(192, 60));
    QCOMPARE(m_box->Copyright->pos(), QPoint(192, 96));
    QCOMPARE(m_box->JvLabel1->pos(), QPoint(192, 132));
    QVERIFY(m_box->Panel1->contentsRect().contains(m_box->Copyright->geometry()));
}

void TestAboutScaling::fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixelHeight");
    QTest::newRow("window") << "AboutBox" << 17;
    QTest::newRow("OKButton") << "OKButton" << 17;
    QTest::newRow("ProductName") << "ProductName" << 23;
    QTest::newRow("Copyright") << "Copyright" << 23;
    QTest::newRow("JvLabel1") << "JvLabel1" << 18;
    QTest::newRow("Memo1") << "Memo1" << 20;
}

void TestAboutScaling::fonts() {
    QFETCH(QString, control);
    QFETCH(int, pixelHeight);
    // findChild looks only among the descendants, so the window itself has to be picked
    // separately.
    QWidget* widget = control == u"AboutBox" ? m_box.get() : m_box->findChild<QWidget*>(control);
    QVERIFY(widget);
    // pixelSize() gives -1 for a font set in points, so this also requires fonts set in pixels.
    QCOMPARE(widget->font().pixelSize(), pixelHeight);
}

int main(int argc, char** argv) {
    // A screen of 144 dpi that Qt leaves unscaled, set before the application reads its screens.
    qputenv("QT_FONT_DPI", "144");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    TestAboutScaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_about_scaling.moc"
