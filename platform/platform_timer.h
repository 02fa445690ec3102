#pragma once

#include <QObject>
#include <QTimer>

// The timer component the windows are built on: enabling a disabled timer starts a fresh period
// whose first tick comes one interval later; enabling an enabled one keeps its rhythm; disabling
// ends the ticks. Ticks arrive on the GUI thread. A precise QTimer keeps each tick within a few
// milliseconds of its whole second.
class PlatformTimer : public QObject {
    Q_OBJECT
public:
    explicit PlatformTimer(QObject* parent = nullptr);

    bool enabled() const { return m_timer.isActive(); }
    void setEnabled(bool on);
    int interval() const { return m_timer.interval(); }
    void setInterval(int ms);

    // Delivers one tick now, as the event loop would; a disabled timer delivers nothing.
    // Tests drive time with this instead of waiting.
    bool fire();

signals:
    void tick();
    // Started or stopped.
    void enabledChanged(bool enabled);

private:
    QTimer m_timer;
};
