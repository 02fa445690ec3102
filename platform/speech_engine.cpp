#include "platform/speech_engine.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcSpeech, "lecternlamp.speech", QtWarningMsg)

// Here rather than in the Windows file, so that the catalogues made on Linux carry it too.
QString speechNotBuiltReason() {
    return QCoreApplication::translate("SpokenSignal", "The Windows version of Lecternlamp has no voice.");
}
