#include "cue_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

std::uint8_t toUnsigned8(double level) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(128.0 + 127.0 * level), 0L, 255L));
}

// A steady full-scale sine of the given period, with no fade in or out.
std::vector<std::uint8_t> steadyTone(int samplesPerCycle, int count) {
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        samples[static_cast<std::size_t>(i)] = toUnsigned8(std::sin(2.0 * pi * i / samplesPerCycle));
    return samples;
}

// A small deterministic generator (splitmix64), so that the applause comes out the same on every
// build whatever the standard library's distributions do.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed) {}
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double between(double low, double high) { return low + (high - low) * uniform(); }

private:
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::uint64_t m_state;
};

// One hand clap added into mix at start: a noise burst with a sharp attack and a quick decay,
// coloured by a resonance of the hands.
void addClap(std::vector<double>& mix, std::size_t start, double sampleRate, double amplitude,
             double resonanceHz, double decaySeconds, Random& random) {
    const double radius = 0.86;
    const double a1 = 2.0 * radius * std::cos(2.0 * pi * resonanceHz / sampleRate);
    const double a2 = -radius * radius;
    const auto length = static_cast<std::size_t>(10.0 * decaySeconds * sampleRate);
    const double attack = 0.0006 * sampleRate;
    double y1 = 0.0;
    double y2 = 0.0;
    for (std::size_t n = 0; n < length && start + n < mix.size(); ++n) {
        const double noise = random.between(-1.0, 1.0);
        const double y = (1.0 - radius) * noise + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        const double t = static_cast<double>(n);
        const double envelope = std::min(1.0, t / attack) * std::exp(-t / (decaySeconds * sampleRate));
        mix[start + n] += amplitude * envelope * (0.6 * y * 4.0 + 0.4 * noise);
    }
}
} // namespace

CueSound toneCue1k() {
    return {"1k.wav", 8000, steadyTone(8, 472 * 8)};
}

CueSound toneCue2k() {
    return {"2k.wav", 8000, steadyTone(4, 2121)};
}

CueSound klaxonCue() {
    constexpr std::uint32_t rate = 11025;
    constexpr int count = 17939;
    constexpr int period = 170; // 64.9 Hz
    constexpr double halfLifeSeconds = 0.4;
    constexpr double fundamentalHz = double(rate) / period;

    // One cycle of the horn: a sawtooth-like series with a formant near 650 Hz, driven into soft
    // saturation for the buzz.
    std::vector<double> cycle(period, 0.0);
    for (int k = 1; k * fundamentalHz < 5000.0; ++k) {
        const double formant = 1.0 + 3.0 * std::exp(-std::pow((k * fundamentalHz - 650.0) / 350.0, 2.0));
        for (int i = 0; i < period; ++i)
            cycle[static_cast<std::size_t>(i)] += formant / k * std::sin(2.0 * pi * k * i / period);
    }
    const double peak = std::abs(*std::max_element(
        cycle.begin(), cycle.end(), [](double a, double b) { return std::abs(a) < std::abs(b); }));
    constexpr double drive = 2.0;
    for (double& value : cycle)
        value = std::tanh(drive * value / peak) / std::tanh(drive);

    std::vector<std::uint8_t> samples(count);
    for (int i = 0; i < count; ++i) {
        const double envelope = std::exp2(-(double(i) / rate) / halfLifeSeconds);
        samples[static_cast<std::size_t>(i)] =
            toUnsigned8(envelope * cycle[static_cast<std::size_t>(i % period)]);
    }
    return {"klaxon.wav", rate, std::move(samples)};
}

CueSound applauseCue() {
    constexpr std::uint32_t rate = 8000;
    constexpr int count = 23487;
    constexpr double duration = double(count) / rate;
    constexpr double quietStart = 0.07;  // seconds of near-silence before the first clap
    constexpr double lastClapEnd = 0.12; // the last clap starts this long before the end
    constexpr double targetRms = 0.0707; // a tenth of a full-scale sine's
    constexpr int clappers = 8;

    Random random(0x4c65637465726eULL);
    std::vector<double> mix(count, 0.0);
    for (int c = 0; c < clappers; ++c) {
        const double interval = 1.0 / random.between(3.6, 4.8);
        const double resonance = random.between(800.0, 2200.0);
        const double loudness = random.between(0.75, 1.0);
        for (double t = quietStart + random.uniform() * interval; t < duration - lastClapEnd;
             t += interval * random.between(0.85, 1.15)) {
            addClap(mix, static_cast<std::size_t>(t * rate), rate, loudness * random.between(0.8, 1.0),
                    resonance, random.between(0.004, 0.007), random);
        }
    }

    double sumSquares = 0.0;
    for (double value : mix)
        sumSquares += value * value;
    const double gain = targetRms / std::sqrt(sumSquares / count);
    std::vector<std::uint8_t> samples(count);
    for (int i = 0; i < count; ++i)
        samples[static_cast<std::size_t>(i)] = toUnsigned8(gain * mix[static_cast<std::size_t>(i)]);
    return {"applause.wav", rate, std::move(samples)};
}

std::vector<CueSound> allCues() {
    return {toneCue1k(), toneCue2k(), klaxonCue(), applauseCue()};
}
