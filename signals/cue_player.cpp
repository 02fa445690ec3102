/*
 * Sends each cue to one program-wide player and traces it first, so that a cue appears in the
 * trace even when the silent player drops it.
 */
#include "signals/cue_player.h"

#include "platform/trace.h"

namespace {
class SilentCuePlayer : public CuePlayer {
public:
    void play(const QString&) override {}
};

// Not owned: install another player or nullptr before destroying this one.
CuePlayer* installedPlayer = nullptr;
} // namespace

CuePlayer& CuePlayer::current() {
    static SilentCuePlayer silent;
    return installedPlayer ? *installedPlayer : silent;
}

void CuePlayer::install(CuePlayer* player) {
    installedPlayer = player;
}

void playCue(const QString& name) {
    traceEvent(QStringLiteral("cue ") + name);
    CuePlayer::current().play(name);
}
