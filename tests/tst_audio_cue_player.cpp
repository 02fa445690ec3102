// The cue player: the cues it loads and the samples it hands to the sound server, the names it
// knows, and that it carries on silently when there is no sound server.

#include "signals/audio_cue_player.h"
#include "signals/cue_wave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <algorithm>

namespace {
QByteArray resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray cueFile(const QString& name) {
    return resource(QStringLiteral(":/cues/%1.wav").arg(name));
}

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
    void cueIsPlayedWholeBetweenSilence_data();
    void cueIsPlayedWholeBetweenSilence();
    void cueNamesMatchRegardlessOfCase_data();
    void cueNamesMatchRegardlessOfCase();
#ifndef Q_OS_WIN
    // On Windows the sound library (winmm) is one that Qt itself links.
    void soundLibraryIsLoadedAtTheFirstCue();
#endif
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

void TestAudioCuePlayer::cueIsPlayedWholeBetweenSilence_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rate");
    QTest::newRow("1k") << QStringLiteral("1k") << 8000;
    QTest::newRow("2k") << QStringLiteral("2k") << 8000;
    QTest::newRow("klaxon") << QStringLiteral("klaxon") << 11025;
    QTest::newRow("applause") << QStringLiteral("applause") << 8000;
}

// The sound server converts the cue's own rate; the stream gets the file's samples untouched,
// between the silence that the server may swallow.
void TestAudioCuePlayer::cueIsPlayedWholeBetweenSilence() {
    QFETCH(QString, name);
    QFETCH(int, rate);
    const QByteArray source = cueFile(name).mid(44);
    const AudioCuePlayer player;
    const CueWave::Pcm8 output = player.output(name);
    QCOMPARE(output.sampleRate, rate);
    const qsizetype lead = qsizetype(rate) * CueWave::silenceBeforeMs / 1000;
    const qsizetype tail = qsizetype(rate) * CueWave::silenceAfterMs / 1000;
    QVERIFY(lead > 0 && tail > 0);
    QCOMPARE(output.samples.size(), lead + source.size() + tail);
    QCOMPARE(output.samples.first(lead), QByteArray(lead, char(CueWave::silentSample)));
    QCOMPARE(output.samples.sliced(lead, source.size()), source);
    QCOMPARE(output.samples.last(tail), QByteArray(tail, char(CueWave::silentSample)));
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
        QVERIFY(!player.output(name).isValid());
    } else {
        QVERIFY(player.output(cue).isValid());
        QCOMPARE(player.output(name).samples, player.output(cue).samples);
    }
}

#ifndef Q_OS_WIN
// A run that never sounds never loads the sound server's client library. (Runs before any other
// test plays a cue.)
void TestAudioCuePlayer::soundLibraryIsLoadedAtTheFirstCue() {
    const auto libraryLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpulse.so");
    };
    AudioCuePlayer player;
    player.play(QStringLiteral("nothing"));
    QVERIFY(!libraryLoaded());
    player.play(QStringLiteral("1k"));
    QVERIFY(libraryLoaded());
}
#endif

void TestAudioCuePlayer::playingWithoutSoundServerStaysSilent() {
    AudioCuePlayer player;
    CuePlayer::install(&player);
    // Each returns at once: the player never waits for the server. A typical call takes well under
    // a few milliseconds; on a busy machine one may be held up by the scheduler, never for the
    // seconds a blocking connection attempt would take.
    QList<qint64> tookMs;
    for (int round = 0; round < 20; ++round) {
        for (const QString& name : {QStringLiteral("1k"), QStringLiteral("2k"), QStringLiteral("klaxon"),
                                    QStringLiteral("applause"), QStringLiteral("nothing")}) {
            QElapsedTimer call;
            call.start();
            playCue(name);
            tookMs.append(call.elapsed());
            QVERIFY2(tookMs.last() < 250, qPrintable(QStringLiteral("round %1: playing %2 took %3 ms")
                                                         .arg(round)
                                                         .arg(name)
                                                         .arg(tookMs.last())));
        }
        QCoreApplication::processEvents();
    }
    std::sort(tookMs.begin(), tookMs.end());
    QVERIFY2(tookMs[tookMs.size() / 2] <= 3,
             qPrintable(QStringLiteral("median %1 ms").arg(tookMs[tookMs.size() / 2])));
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
