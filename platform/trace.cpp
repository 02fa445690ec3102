#include "platform/trace.h"

#include "platform/clock.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

Q_LOGGING_CATEGORY(lcTiming, "lecternlamp.timing", QtWarningMsg)

void traceEvent(const QString& event) {
    qCDebug(lcTiming).noquote() << SystemClock().monotonicMs() << event;
}

namespace {
// Watches a window for its first paint, then traces and goes.
class FirstPaintTracer : public QObject {
public:
    FirstPaintTracer(QWidget* window, const QString& event)
        : QObject(window)
        , m_event(event) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The backing store goes to the screen once this round of painting has ended.
            QTimer::singleShot(0, this, [this] {
                traceEvent(m_event);
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_event;
};
} // namespace

void traceFirstPaint(QWidget* window, const QString& event) {
    if (lcTiming().isDebugEnabled())
        new FirstPaintTracer(window, event);
}
