#include "platform/voice_engine.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcVoice, "lecternlamp.voice", QtWarningMsg)

// Here rather than in the Windows file, so that the catalogues made on Linux carry it too.
QString voiceNotBuiltReason() {
    return QCoreApplication::translate("SpokenSignal", "The Windows version of Lecternlamp has no voice.");
}
