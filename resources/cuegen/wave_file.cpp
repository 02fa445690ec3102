/*
 * Builds a whole WAVE file in memory and then writes it in a single call. The helpers append
 * little-endian numbers and four-letter tags, so the order of the calls is the byte layout of the
 * header.
 */
#include "wave_file.h"

#include <fstream>

namespace {
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The array reference admits only arrays of five, such as four-letter literals; the closing null
// is not written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}
} // namespace

std::vector<std::uint8_t> waveFile(std::uint32_t sampleRate, const std::vector<std::uint8_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size());
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size());
    putTag(out, "RIFF");
    // The RIFF size counts what follows its own field: 3776 samples give 3812.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // channels
    put32(out, sampleRate);
    put32(out, sampleRate); // byte rate: one byte a sample
    put16(out, 1);          // block alignment
    put16(out, 8);          // bits per sample
    putTag(out, "data");
    put32(out, dataBytes);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

bool writeWaveFile(const std::string& path, std::uint32_t sampleRate,
                   const std::vector<std::uint8_t>& samples) {
    const std::vector<std::uint8_t> bytes = waveFile(sampleRate, samples);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in its failed state, so testing after the flush
    // covers all three steps.
    return static_cast<bool>(file.flush());
}
