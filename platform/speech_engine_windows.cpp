#include "platform/speech_engine.h"

// The Windows build has no Qt speech module: Debian serves no source of it to cross-build.
std::unique_ptr<SpeechEngine> makeSystemSpeechEngine() {
    return nullptr;
}

QString speechMissingReason() {
    return speechNotBuiltReason();
}
