#include "platform/voice_engine.h"

// The Windows build has no Qt speech module: Debian serves no source of it to cross-build.
std::unique_ptr<VoiceEngine> makeSystemVoice() {
    return nullptr;
}

QString voiceMissingReason() {
    return voiceNotBuiltReason();
}
