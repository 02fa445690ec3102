#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QVector>

class QWidget;

// Rounds to the nearest whole number, an exact half going to the even neighbour; values beyond
// what a widget geometry can hold are clamped.
int roundHalfEven(double value);

// A control's geometry after one re-layout step with the ratios wr and hr. A control that keeps
// its size (a plain push button) still moves.
QRect scaledGeometry(const QRect& geometry, double wr, double hr, bool keepSize);

// Re-lays a window's controls out in proportion whenever the window is resized: each change is
// scaled from the outer size before it, so rounding adds up over a series of small changes and a
// width or height that once rounded to 0 stays 0. Outer sizes include the window frame.
class FormAutoSize : public QObject {
    Q_OBJECT
public:
    explicit FormAutoSize(QWidget* window);

    void addControl(QWidget* control, bool keepSize = false);

    // The outer size compared with at the next change; empty until the window first takes a size.
    QSize rememberedOuterSize() const { return m_remembered; }

    // Scales every control from the remembered outer size to newOuter and remembers newOuter.
    void relayout(const QSize& newOuter);

signals:
    void relaidOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QWidget* widget;
        bool keepSize;
    };
    QSize outerSizeFor(const QSize& clientSize) const;

    QWidget* m_window;
    QVector<Control> m_controls;
    QSize m_remembered;
};
