#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QVector>

#include <functional>
#include <optional>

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
// resize event. So the client size and the frame are remembered apart: a frame that arrives after
// the window took its size counts from then on, as if it had been there, and makes no step of its
// own. A frame that changes later comes with a resize (maximised, restored), though the window
// manager may tell it only after the resize: the last resize is then laid out again, from the
// places before it, to the outer size it really gave. It may also tell the frame just before the
// resize: a frame told alone waits until the events already waiting have come, and a resize
// among them takes it as its own.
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
    void scale(const QSize& oldOuter, const QSize& newOuter);
    void frameChanged(const QMargins& newFrame);
    void frameCameAfterItsResize();

    // The last resize: the client size and frame before it and the controls' places then.
    struct Change {
        QSize fromClient;
        QMargins fromFrame;
        QVector<QRect> places;
    };

    QWidget* m_window;
    QVector<Control> m_controls;
    QSize m_rememberedClient;
    QMargins m_rememberedFrame; // the frame known at the last change, or since
    FrameSource m_frameSource;
    Change m_lastChange;
    // A frame told with no resize yet, until the events waiting now say whether one follows.
    std::optional<QMargins> m_pendingFrame;
};
