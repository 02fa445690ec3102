#pragma once

#include <QLabel>

// A label that acts as a web link: it reports a click (a left press and release on it) and shows
// the hand cursor over it. It does no hot-tracking: its font and colour stay as set while the
// mouse is over it, and it opens nothing by itself.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
