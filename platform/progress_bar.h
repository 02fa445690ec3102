#pragma once

#include <QProgressBar>

// A progress bar with the behaviour the clock relies on: a position beyond the maximum shows the
// bar full, and a range of 0 to 0 shows a plain bar (never a busy animation), full once the
// position has reached the maximum.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    void setBarRange(int minimum, int maximum);
    void setPosition(int position);
    int barMinimum() const { return m_minimum; }
    int barMaximum() const { return m_maximum; }
    int position() const { return m_position; }
    void setBarColor(const QColor& color);
    QColor barColor() const { return m_barColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void display(int position);
    QRect grooveRect() const;
    int filledWidth() const;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    QColor m_barColor{0, 0, 255};
};
