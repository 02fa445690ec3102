/*
 * Builds the one JSON text that describes the timer at this moment. The lit signal and the range
 * are each read once, so the signal's name and colour, and the range's two ends, agree within a
 * message.
 */
#include "lectern_page/lectern_state.h"

#include "TimerUnit_2_1/timer_surface.h"

#include <QJsonDocument>
#include <QJsonObject>

QByteArray lecternStateMessage(const TimerSurface& timer, bool overtime) {
    const TimerSignal signal = timer.litSignal();
    const TimerRange range = timer.selectedRange();
    QJsonObject state{
        {QStringLiteral("type"), QStringLiteral("state")},
        {QStringLiteral("clock"), timer.clockText()},
        {QStringLiteral("signal"), signalName(signal)},
        {QStringLiteral("colour"), timer.signalColor(signal).name(QColor::HexRgb)},
        {QStringLiteral("running"), timer.isRunning()},
        {QStringLiteral("range"),
         QJsonObject{{QStringLiteral("min"), range.minMinutes}, {QStringLiteral("max"), range.maxMinutes}}},
    };
    // Said only while it holds: a page that knows nothing of it shows the lamp as before.
    if (overtime)
        state.insert(QStringLiteral("overtime"), true);
    // Left out when empty, so the member's absence, not an empty string, means that no message is
    // shown.
    if (!timer.message().isEmpty())
        state.insert(QStringLiteral("message"), timer.message());
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}
