// bench_bare_window: the floor the benchmarks compare Lecternlamp with. A bare Qt Widgets window of
// the main window's client size (902 x 509), centred on the screen like the main window; with
// --ticking it holds one label of the clock's size and font, rewritten every second by a precise
// 1000 ms timer, which is the least a clock on a Qt window can cost.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWidget>

// Centred by the program's own rule (the helper is compiled into this target alone).
#include "platform/window_placement.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool ticking = QCoreApplication::arguments().contains(QStringLiteral("--ticking"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(902, 509);

    QElapsedTimer sinceStart;
    QTimer timer;
    if (ticking) {
        // The clock label: inside the border and its panel's bevel, Arial Black's stand-in at 97 px.
        auto* label = new QLabel(QStringLiteral("00 : 00"), &window);
        label->setGeometry(3, 323, 695, 175);
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(97);
        font.setWeight(QFont::Black);
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 128));
        palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
        label->setPalette(palette);
        label->setAutoFillBackground(true);

        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1000);
        QObject::connect(&timer, &QTimer::timeout, label, [label, &sinceStart] {
            const qint64 seconds = sinceStart.elapsed() / 1000;
            label->setText(QString::asprintf("%.2lld : %.2lld", seconds / 60, seconds % 60));
        });
        sinceStart.start();
        timer.start();
    }

    centreOnScreen(&window);
    window.show();
    return QApplication::exec();
}
