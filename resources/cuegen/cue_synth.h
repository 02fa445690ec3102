#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One of the program's four sound cues: its file name, sample rate and unsigned 8-bit samples.
struct CueSound {
    std::string fileName;
    std::uint32_t sampleRate;
    std::vector<std::uint8_t> samples;
};

// The green lamp's cue: 1000 Hz at 8000 Hz (8 samples a cycle), 472 whole cycles, near full scale.
CueSound toneCue1k();
// The yellow lamp's cue: 2000 Hz at 8000 Hz (4 samples a cycle), 2121 samples, loud.
CueSound toneCue2k();
// The red lamp's end tone: a horn blast on a 65 Hz fundamental rich in harmonics, 17939 samples at
// 11025 Hz, starting at full level and halving its level every 0.4 s.
CueSound klaxonCue();
// The applause after the maximum: a group clapping, 23487 samples at 8000 Hz, an even level about a
// tenth of the tones', near-silence at each end. The same samples on every run.
CueSound applauseCue();

// All four, in the order above.
std::vector<CueSound> allCues();
