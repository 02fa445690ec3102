#include "platform/trace.h"

#include "platform/clock.h"

#include <QFile>

void traceEvent(const QString& event) {
    static QFile* file = []() -> QFile* {
        const QString path = qEnvironmentVariable("LECTERNLAMP_TRACE");
        if (path.isEmpty())
            return nullptr;
        auto* f = new QFile(path);
        if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            delete f;
            return nullptr;
        }
        return f;
    }();
    if (!file)
        return;
    file->write(QByteArray::number(SystemClock().monotonicMs()) + ' ' + event.toUtf8() + '\n');
}
