#include "signals/cue_wave.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace CueWave {

namespace {
quint32 read32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 read16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Lanczos kernel with 4 lobes: each output sample is drawn from the 8 nearest input samples.
constexpr int lobes = 4;
using Taps = std::array<double, 2 * lobes>;

Taps lanczosTaps(double fraction) {
    const auto sinc = [](double x) {
        return x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    };
    Taps taps{};
    for (int k = 0; k < 2 * lobes; ++k) {
        const double x = fraction - (k - lobes + 1);
        taps[static_cast<std::size_t>(k)] = sinc(x) * sinc(x / lobes);
    }
    return taps;
}
} // namespace

QAudioFormat outputFormat() {
    QAudioFormat format;
    format.setSampleRate(outputRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

Pcm8 parse(const QByteArray& file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return {};
    int sampleRate = 0;
    bool eightBitMonoPcm = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = read32(file, at + 4);
        const qsizetype body = at + 8;
        if (size > file.size() - body)
            return {};
        if (id == "fmt " && size >= 16) {
            eightBitMonoPcm =
                read16(file, body) == 1 && read16(file, body + 2) == 1 && read16(file, body + 14) == 8;
            sampleRate = int(read32(file, body + 4));
        } else if (id == "data") {
            if (!eightBitMonoPcm || sampleRate <= 0)
                return {};
            return {sampleRate, file.mid(body, size)};
        }
        at = body + size + (size & 1);
    }
    return {};
}

QByteArray toOutput(const Pcm8& sound) {
    if (!sound.isValid())
        return {};
    const auto inputCount = qint64(sound.samples.size());
    const qint64 rate = sound.sampleRate;
    const qint64 before = qint64(outputRate) * silenceBeforeMs / 1000;
    const qint64 soundCount = (inputCount * outputRate + rate - 1) / rate;
    const qint64 after = qint64(outputRate) * silenceAfterMs / 1000;

    const auto input = [&](qint64 i) {
        return i >= 0 && i < inputCount ? (quint8(sound.samples[i]) - 128) * 256.0 : 0.0;
    };
    // Sound sample j lies at input position j * rate / outputRate; its fraction takes only
    // outputRate / gcd values, so each set of taps is worked out once.
    const qint64 phases = outputRate / std::gcd(rate, qint64(outputRate));
    std::vector<Taps> tapsOfPhase(static_cast<std::size_t>(phases));
    std::vector<bool> known(static_cast<std::size_t>(phases), false);

    QByteArray output((before + soundCount + after) * qsizetype(sizeof(qint16)), '\0');
    auto* out = reinterpret_cast<qint16*>(output.data()) + before;
    for (qint64 j = 0; j < soundCount + after; ++j) {
        const qint64 position = j * rate;
        const qint64 whole = position / outputRate;
        if (whole - lobes + 1 >= inputCount)
            break;
        const auto phase = static_cast<std::size_t>((position % outputRate) * phases / outputRate);
        if (!known[phase]) {
            tapsOfPhase[phase] = lanczosTaps(double(position % outputRate) / outputRate);
            known[phase] = true;
        }
        const Taps& taps = tapsOfPhase[phase];
        double value = 0.0;
        for (int k = 0; k < 2 * lobes; ++k)
            value += taps[static_cast<std::size_t>(k)] * input(whole + k - lobes + 1);
        out[j] = qint16(std::clamp(std::lround(value), -32768L, 32767L));
    }
    return output;
}

} // namespace CueWave
