// The cue player on Qt Multimedia: the cues it loads and the samples it hands to the sound
// server, the names it knows, and that it carries on silently when there is no sound server.

#include "signals/audio_cue_player.h"
#include "signals/cue_wave.h"

#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
QByteArray resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray cueFile(const QString& name) {
    return resource(QStringLiteral(":/cues/%1.wav").arg(name));
}

const qint16* samplesOf(const QByteArray& output) {
    return reinterpret_cast<const qint16*>(output.constData());
}
qsizetype countOf(const QByteArray& output) {
    return output.size() / qsizetype(sizeof(qint16));
}

constexpr qsizetype leadSamples = qsizetype(CueWave::outputRate) * CueWave::silenceBeforeMs / 1000;
constexpr qsizetype tailSamples = qsizetype(CueWave::outputRate) * CueWave::silenceAfterMs / 1000;

// A WAVE file of the given fields and chunks, for the parser's sake.
QByteArray wave(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray& data,
                const QByteArray& chunksBeforeData = {}) {
    const auto le32 = [](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    const auto le16 = [](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        return QByteArray(b, 2);
    };
    const QByteArray format = QByteArray("fmt ") + le32(16) + le16(tag) + le16(channels) + le32(rate) +
                              le32(rate * channels * bits / 8) + le16(quint16(channels * bits / 8)) +
                              le16(bits);
    const QByteArray body = QByteArray("WAVE") + format + chunksBeforeData + QByteArray("data") +
                            le32(quint32(data.size())) + data;
    return QByteArray("RIFF") + le32(quint32(body.size())) + body;
}
} // namespace

class TestAudioCuePlayer : public QObject {
    Q_OBJECT

private slots:
    void parseReadsOnlyEightBitMonoPcm_data();
    void parseReadsOnlyEightBitMonoPcm();
    void cueIsResampledWithSilenceAfter_data();
    void cueIsResampledWithSilenceAfter();
    void toneKeepsItsPitch_data();
    void toneKeepsItsPitch();
    void cueNamesMatchRegardlessOfCase_data();
    void cueNamesMatchRegardlessOfCase();
    void playingWithoutSoundServerStaysSilent();
};

void TestAudioCuePlayer::parseReadsOnlyEightBitMonoPcm_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("samples");
    const QByteArray three("\x80\xff\x00", 3);
    QTest::newRow("8-bit mono") << wave(1, 1, 8000, 8, three) << 8000 << three;
    QTest::newRow("odd chunk padded before data") << wave(1, 1, 11025, 8, three,
                                                          QByteArray("LIST\x03\x00\x00\x00"
                                                                     "abc\x00",
                                                                     12))
                                                  << 11025 << three;
    QTest::newRow("16-bit") << wave(1, 1, 8000, 16, three + '\x00') << 0 << QByteArray();
    QTest::newRow("stereo") << wave(1, 2, 8000, 8, three + '\x00') << 0 << QByteArray();
    QTest::newRow("not PCM") << wave(3, 1, 8000, 8, three) << 0 << QByteArray();
    QTest::newRow("data cut short") << wave(1, 1, 8000, 8, three).chopped(1) << 0 << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("RIFX").append(wave(1, 1, 8000, 8, three).mid(4)) << 0
                              << QByteArray();
    QTest::newRow("empty") << QByteArray() << 0 << QByteArray();
}

void TestAudioCuePlayer::parseReadsOnlyEightBitMonoPcm() {
    QFETCH(QByteArray, file);
    QFETCH(int, rate);
    QFETCH(QByteArray, samples);
    const CueWave::Pcm8 sound = CueWave::parse(file);
    QCOMPARE(sound.sampleRate, rate);
    QCOMPARE(sound.samples, samples);
    QCOMPARE(sound.isValid(), rate != 0);
}

void TestAudioCuePlayer::cueIsResampledWithSilenceAfter_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rate");
    QTest::newRow("1k") << QStringLiteral("1k") << 8000;
    QTest::newRow("2k") << QStringLiteral("2k") << 8000;
    QTest::newRow("klaxon") << QStringLiteral("klaxon") << 11025;
    QTest::newRow("applause") << QStringLiteral("applause") << 8000;
}

void TestAudioCuePlayer::cueIsResampledWithSilenceAfter() {
    QFETCH(QString, name);
    QFETCH(int, rate);
    const QByteArray source = cueFile(name).mid(44);
    const AudioCuePlayer player;
    const QByteArray output = player.output(name);
    const qint16* out = samplesOf(output);

    // Silence, the whole sound at 48 kHz, then the silence that the sound server may swallow.
    const qsizetype soundSamples = (source.size() * CueWave::outputRate + rate - 1) / rate;
    QCOMPARE(countOf(output), leadSamples + soundSamples + tailSamples);
    for (qsizetype j = 0; j < leadSamples; ++j)
        QCOMPARE(out[j], qint16(0));
    for (qsizetype j = leadSamples + soundSamples + 64; j < countOf(output); ++j)
        QCOMPARE(out[j], qint16(0));

    // Where an output sample falls on an input sample, it is that sample, scaled to 16 bits.
    for (qsizetype j = 0; j < soundSamples; ++j) {
        if (j * rate % CueWave::outputRate != 0)
            continue;
        const qsizetype i = j * rate / CueWave::outputRate;
        QCOMPARE(out[leadSamples + j], qint16((quint8(source[i]) - 128) * 256));
    }
}

void TestAudioCuePlayer::toneKeepsItsPitch_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("hz");
    QTest::newRow("1k") << QStringLiteral("1k") << 1000.0;
    QTest::newRow("2k") << QStringLiteral("2k") << 2000.0;
}

void TestAudioCuePlayer::toneKeepsItsPitch() {
    QFETCH(QString, name);
    QFETCH(double, hz);
    const AudioCuePlayer player;
    const QByteArray output = player.output(name);
    const qint16* out = samplesOf(output) + leadSamples;
    const qsizetype soundSamples = countOf(output) - leadSamples - tailSamples;

    int upward = 0;
    for (qsizetype j = 1; j < soundSamples; ++j)
        upward += out[j - 1] < 0 && out[j] >= 0 ? 1 : 0;
    const double measured = upward / (double(soundSamples) / CueWave::outputRate);
    QVERIFY2(std::abs(measured - hz) < 0.01 * hz, qPrintable(QString::number(measured)));

    // Smooth at 48 kHz, with no steps left from the 8 kHz samples, and as loud as before.
    int biggestStep = 0;
    double sumSquares = 0.0;
    for (qsizetype j = 1; j < soundSamples; ++j) {
        biggestStep = std::max(biggestStep, std::abs(out[j] - out[j - 1]));
        sumSquares += double(out[j]) * out[j];
    }
    const double steepestSine = 2.0 * std::numbers::pi * hz / CueWave::outputRate * 32768.0;
    QVERIFY2(biggestStep < 1.1 * steepestSine, qPrintable(QString::number(biggestStep)));
    const double level = std::sqrt(sumSquares / double(soundSamples)) / 32768.0;
    QVERIFY2(level > 0.65 && level < 0.75, qPrintable(QString::number(level)));
}

void TestAudioCuePlayer::cueNamesMatchRegardlessOfCase_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cue");
    QTest::newRow("1K") << QStringLiteral("1K") << QStringLiteral("1k");
    QTest::newRow("KLAXON") << QStringLiteral("KLAXON") << QStringLiteral("klaxon");
    QTest::newRow("Applause") << QStringLiteral("Applause") << QStringLiteral("applause");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank after") << QStringLiteral("2k ") << QString();
    QTest::newRow("colour word") << QStringLiteral("green") << QString();
    QTest::newRow("file name") << QStringLiteral("1k.wav") << QString();
}

void TestAudioCuePlayer::cueNamesMatchRegardlessOfCase() {
    QFETCH(QString, name);
    QFETCH(QString, cue);
    const AudioCuePlayer player;
    if (cue.isEmpty()) {
        QVERIFY(player.output(name).isEmpty());
    } else {
        QVERIFY(!player.output(cue).isEmpty());
        QCOMPARE(player.output(name), player.output(cue));
    }
}

void TestAudioCuePlayer::playingWithoutSoundServerStaysSilent() {
    QVERIFY2(QMediaDevices::defaultAudioOutput().isNull(), "this test runs without a sound server");
    AudioCuePlayer player;
    CuePlayer::install(&player);
    // Each returns at once; a hang fails the test by its time limit.
    for (int round = 0; round < 20; ++round) {
        for (const QString& name : {QStringLiteral("1k"), QStringLiteral("2k"), QStringLiteral("klaxon"),
                                    QStringLiteral("applause"), QStringLiteral("nothing")})
            playCue(name);
        QCoreApplication::processEvents();
    }
    CuePlayer::install(nullptr);
}

// No sound server for this test: a server address that leads nowhere, which also keeps the
// client library from starting one of its own.
int main(int argc, char** argv) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/lecternlamp-test-no-sound-server");
    QCoreApplication app(argc, argv);
    TestAudioCuePlayer test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_audio_cue_player.moc"
