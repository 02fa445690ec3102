/*
 * Reads the cue table once, on first use.
 */
#include "signals/audio_cue_player.h"

const QHash<QString, CueWave::Pcm8>& AudioCuePlayer::cues() const {
    // Filled only once, because the PulseAudio CueOutput keeps a reference to it.
    if (!m_cues)
        m_cues = CueWave::programCues();
    return *m_cues;
}
