#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The cues' file format: a 44-byte RIFF WAVE header (PCM, 1 channel, 8 bits) followed by the
// unsigned 8-bit samples as the last chunk, with no pad byte after an odd-sized data chunk.
std::vector<std::uint8_t> waveFile(std::uint32_t sampleRate, const std::vector<std::uint8_t>& samples);

// Writes waveFile() to path; false when the file cannot be written.
bool writeWaveFile(const std::string& path, std::uint32_t sampleRate,
                   const std::vector<std::uint8_t>& samples);
