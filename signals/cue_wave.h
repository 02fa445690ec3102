#pragma once

#include <QAudioFormat>
#include <QByteArray>

// Turns a cue's WAVE file into the samples the cue player hands to its one audio sink: 48000 Hz,
// mono, signed 16-bit, with silence before and after the sound. The sound server may swallow the
// edges of what it is given: a sink that cannot rewind (PulseAudio's null, tunnel and Bluetooth
// sinks) drops the first milliseconds of a new stream, and stopping a stream at its end loses what
// it still buffers. The silence, not the cue, is what gets lost.
namespace CueWave {

inline constexpr int outputRate = 48000;
inline constexpr int silenceBeforeMs = 30;
inline constexpr int silenceAfterMs = 300;

// The one format every cue is converted to.
QAudioFormat outputFormat();

// A WAVE file's samples: unsigned 8-bit mono PCM at sampleRate.
struct Pcm8 {
    int sampleRate = 0;
    QByteArray samples;
    bool isValid() const { return sampleRate > 0 && !samples.isEmpty(); }
};

// Reads a RIFF WAVE file of unsigned 8-bit mono PCM; anything else gives an invalid Pcm8.
Pcm8 parse(const QByteArray& file);

// The sound resampled to outputRate (windowed-sinc interpolation) between silenceBeforeMs and
// silenceAfterMs of silence, as signed 16-bit samples in the machine's byte order.
QByteArray toOutput(const Pcm8& sound);

} // namespace CueWave
