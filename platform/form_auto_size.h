#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QVector>

#include <functional>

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
//
// A window manager frames the window some time after it is first shown, often after the first
// resize event. So the client size is what is remembered, and both the outer size before a change
// and the one after it are formed with the frame known at the time of the change: a frame that
// arrives (or changes) on its own re-lays nothing out and makes no ratio of its own.
class FormAutoSize : public QObject {
    Q_OBJECT
public:
    // What the window system reports as the window's frame, left, top, right and bottom.
    using FrameSource = std::function<QMargins()>;

    explicit FormAutoSize(QWidget* window);

    void addControl(QWidget* control, bool keepSize = false);

    // Where the frame is read from; by default the window's own, none before it is shown.
    void setFrameSource(FrameSource source) { m_frameSource = std::move(source); }

    // The outer size compared with at the next change, with the frame as it is now; empty until
    // the window first takes a size.
    QSize rememberedOuterSize() const;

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
    QMargins frame() const;

    QWidget* m_window;
    QVector<Control> m_controls;
    QSize m_rememberedClient;
    QMargins m_rememberedFrame; // the frame known at the last change, or since
    FrameSource m_frameSource;
};
