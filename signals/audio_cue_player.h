#pragma once

#include "signals/cue_player.h"
#include "signals/cue_wave.h"

#include <QHash>

#include <memory>
#include <optional>

// The system's side of the player, one for each system: audio_cue_player_pulse.cpp,
// audio_cue_player_windows.cpp.
class CueOutput;

// Plays the program's four cues through the user's sound server (PulseAudio, or PipeWire's
// PulseAudio service) with the server's own client library. Each cue is one playback stream in
// the cue's own format, handed to the server whole; a new cue ends the stream still playing,
// which cuts that cue off. The library is loaded and the connection made at the first cue (in the
// background: the cue sounds once the connection stands, a few milliseconds later), and made anew
// at the next cue whenever the server has gone away, so a restarted server is heard again at
// once. With no server the player stays silent; nothing here ever waits for the server.
//
// On Windows the cues go to the default output device through Windows' own waveOut, from a
// thread of the player's: the device is opened for each cue, so one that went away and came back
// (headphones, a projector's HDMI sound) is found again at the next cue.
//
// Qt Multimedia's own PulseAudio connection is not used: on Qt 6.4 it tries to reconnect once,
// three seconds after losing the server, and never when there was none at start-up, so a sound
// server restarted by the user left the program mute for the rest of the meeting.
class AudioCuePlayer : public CuePlayer {
public:
    AudioCuePlayer();
    ~AudioCuePlayer() override;
    AudioCuePlayer(const AudioCuePlayer&) = delete;
    AudioCuePlayer& operator=(const AudioCuePlayer&) = delete;

    // Starts the cue and returns at once; a name that is no cue (names match regardless of case,
    // like resource names) plays nothing and leaves a playing cue alone.
    void play(const QString& name) override;

    // What a cue's stream is given (see CueWave::withSilence); invalid for a name that is no cue.
    CueWave::Pcm8 output(const QString& name) const;

private:
    // The cues, read from the program's resources at the first cue (or output()) rather than at
    // start-up, on the caller's thread: the main loop's thread reads them only once a cue has begun.
    const QHash<QString, CueWave::Pcm8>& cues() const;

    mutable std::optional<QHash<QString, CueWave::Pcm8>> m_cues;
    std::unique_ptr<CueOutput> m_output; // made at the first cue, with the cues read
};
