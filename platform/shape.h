#pragma once

#include <QBrush>
#include <QPen>
#include <QWidget>

// A painted shape control: a circle (the largest that fits, centred) or a rectangle filling the
// control, outlined by its pen and filled with its brush. A hatched brush leaves the gaps between
// its lines unpainted, so whatever lies behind the control shows through.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle };

    explicit Shape(Kind kind, QWidget* parent = nullptr);

    QColor brushColor() const { return m_brushColor; }
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }
    QPen pen() const { return m_pen; }

    void setBrushColor(const QColor& color);
    void setBrushStyle(Qt::BrushStyle style);

    // The circle's bounds within the control: diameter the smaller side, centred.
    QRect circleRect() const;

signals:
    // A right click (or any other request for a context menu) on the control.
    void contextPopup(const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Kind m_kind;
    QPen m_pen{Qt::black, 1, Qt::SolidLine};
    QColor m_brushColor = Qt::white;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
};
