/*
 * Turns the cues' WAVE resources into padded sample buffers: programCues() reads each file,
 * parse() walks its chunks to the samples and withSilence() surrounds them with silence. Failure
 * travels along as an invalid Pcm8, so a cue whose file opens but does not parse still has an
 * entry, and users of the table must check isValid().
 */
#include "signals/cue_wave.h"

#include <QFile>
#include <QtEndian>

namespace CueWave {

namespace {
quint32 read32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 read16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
} // namespace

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
            // Within the chunk: format tag at 0 (1 is PCM), channels at 2, sample rate at 4, bits
            // per sample at 14.
            eightBitMonoPcm =
                read16(file, body) == 1 && read16(file, body + 2) == 1 && read16(file, body + 14) == 8;
            sampleRate = int(read32(file, body + 4));
        } else if (id == "data") {
            // The format must come before the data; samples met first are refused.
            if (!eightBitMonoPcm || sampleRate <= 0)
                return {};
            return {sampleRate, file.mid(body, size)};
        }
        // Chunks start at even offsets: a 5-byte body is followed by a padding byte its size does
        // not count, so the next header is 6 bytes on.
        at = body + size + (size & 1);
    }
    return {};
}

Pcm8 withSilence(const Pcm8& sound) {
    if (!sound.isValid())
        return {};
    // One byte a sample, rounded down: 15 ms at 11025 Hz is 165.375, so 165 bytes.
    const auto samplesIn = [&](int ms) { return qsizetype(qint64(sound.sampleRate) * ms / 1000); };
    QByteArray samples(samplesIn(silenceBeforeMs), char(silentSample));
    samples += sound.samples;
    samples += QByteArray(samplesIn(silenceAfterMs), char(silentSample));
    return {sound.sampleRate, samples};
}

QHash<QString, Pcm8> programCues() {
    QHash<QString, Pcm8> cues;
    for (const QString& name :
         {QStringLiteral("1k"), QStringLiteral("2k"), QStringLiteral("klaxon"), QStringLiteral("applause")}) {
        QFile file(QStringLiteral(":/cues/%1.wav").arg(name));
        if (file.open(QIODevice::ReadOnly))
            cues.insert(name, withSilence(parse(file.readAll())));
    }
    return cues;
}

} // namespace CueWave
