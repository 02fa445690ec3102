#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// A cue's WAVE file and the samples its playback stream is given: the cue's own unsigned 8-bit
// mono samples at its own rate (the sound server converts them), with silence before and after.
// The sound server may swallow the edges of what it is given: a sink that cannot rewind
// (PulseAudio's null, tunnel and Bluetooth sinks) drops the first milliseconds of a new stream,
// and a stream ended at its last sample may lose what the device still buffers. The silence, not
// the cue, is what gets lost.
namespace CueWave {

inline constexpr int silenceBeforeMs = 15;
inline constexpr int silenceAfterMs = 300;
// Unsigned 8-bit samples are silent at the middle of their range.
inline constexpr unsigned char silentSample = 0x80;

// A WAVE file's samples: unsigned 8-bit mono PCM at sampleRate.
struct Pcm8 {
    int sampleRate = 0;
    QByteArray samples;
    bool isValid() const { return sampleRate > 0 && !samples.isEmpty(); }
};

// Reads a RIFF WAVE file of unsigned 8-bit mono PCM; anything else gives an invalid Pcm8.
Pcm8 parse(const QByteArray& file);

// The sound between silenceBeforeMs and silenceAfterMs of silence, at the sound's own rate;
// invalid for an invalid sound.
Pcm8 withSilence(const Pcm8& sound);

// The program's four cues ("1k", "2k", "klaxon", "applause") from its resources, each as its
// playback is given it (withSilence).
QHash<QString, Pcm8> programCues();

} // namespace CueWave
