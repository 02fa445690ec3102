// The sound cues and pictures compiled into the program: the WAVE files' exact format and the
// character of each sound, and the pictures' sizes, colours and transparency.

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
// Returns an empty array when the resource cannot be opened, so callers have to check the size
// before they read at fixed offsets.
QByteArray resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Reads four bytes, lowest first, on a machine of any byte order. The offset is not checked: at +
// 4 must lie within the array.
quint32 le32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 le16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// A cue's samples around the silent level 128, and its rate, read from the 44-byte header.
struct Sound {
    // Stays 0, with no samples, when the file is too short to hold a header.
    int rate = 0;
    std::vector<double> samples;
    // One byte is one sample, so the count over the rate is the length: 23487 / 8000 is about 2.94
    // s. The rate must not be 0.
    double seconds() const { return double(samples.size()) / rate; }
};

// Relies on the layout that waveFileHasTheExactHeader() checks: one channel of 8-bit samples and a
// data chunk that runs to the end of the file.
Sound loadSound(const QString& name) {
    const QByteArray file = resource(QStringLiteral(":/cues/%1.wav").arg(name));
    Sound sound;
    if (file.size() < 44)
        return sound;
    sound.rate = int(le32(file, 24));
    // The cast to quint8 matters because char may be signed. Byte 128 becomes 0, 255 becomes 127
    // and 0 becomes -128.
    for (qsizetype i = 44; i < file.size(); ++i)
        sound.samples.push_back(quint8(file[i]) - 128.0);
    return sound;
}

// The root of the mean square over x[from, to). The range must not be empty, as its length is the
// divisor. A sine of amplitude 120 gives about 85.
double rms(const std::vector<double>& x, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += x[i] * x[i];
    return std::sqrt(sum / double(to - from));
}

double rms(const std::vector<double>& x) {
    return rms(x, 0, x.size());
}

// The largest distance from silence in x[from, to), on either side; an empty range gives 0.
double peak(const std::vector<double>& x, std::size_t from, std::size_t to) {
    double most = 0.0;
    for (std::size_t i = from; i < to; ++i)
        most = std::max(most, std::abs(x[i]));
    return most;
}

// Amplitude of the sine of frequency hz in x[from, to).
double amplitudeAt(const std::vector<double>& x, int rate, double hz, std::size_t from, std::size_t to) {
    // The samples are multiplied by a cosine and a sine of the same pitch. Taking both and joining
    // them with hypot makes the result independent of where in its cycle the tone begins.
    double c = 0.0;
    double s = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        const double phase = 2.0 * std::numbers::pi * hz * double(i) / rate;
        c += x[i] * std::cos(phase);
        s += x[i] * std::sin(phase);
    }
    // Over n samples of whole cycles a sine of amplitude A sums to A * n / 2, hence the factor 2 /
    // n. A range that cuts a cycle short blurs the result.
    return 2.0 * std::hypot(c, s) / double(to - from);
}

// The pitch from the crossings of the silent level, two a cycle.
double pitchFromCrossings(const std::vector<double>& x, int rate) {
    int crossings = 0;
    double last = 0.0;
    for (double value : x) {
        // A sample exactly on the silent level has no sign. Skipping it lets the values 5, 0, -5
        // count as one crossing instead of none.
        if (value == 0.0)
            continue;
        if (last * value < 0.0)
            ++crossings;
        last = value;
    }
    // The sound's two ends are not crossings, so one is added: 943 crossings in 3776 samples at
    // 8000 Hz make 944 half cycles, or 472 cycles in 0.472 s, which is 1000 Hz.
    return (crossings + 1) / 2.0 / (double(x.size()) / rate);
}

// The lag in [shortest, longest] at which x[from, from + length) best matches itself (normalised
// correlation). Keep the range within an octave or so, or a multiple of the period may win.
int bestPeriod(const std::vector<double>& x, std::size_t from, std::size_t length, int shortest,
               int longest) {
    // The samples are read up to from + length + longest, which must not exceed the size of x. The
    // first score beats -2, as a correlation is at least -1.
    int best = shortest;
    double bestScore = -2.0;
    for (int lag = shortest; lag <= longest; ++lag) {
        double product = 0.0;
        double early = 0.0;
        double late = 0.0;
        for (std::size_t i = from; i < from + length; ++i) {
            const double shifted = x[i + std::size_t(lag)];
            product += x[i] * shifted;
            early += x[i] * x[i];
            late += shifted * shifted;
        }
        // Dividing by the energy of both stretches keeps a sound that fades from favouring short
        // lags merely because their samples are louder. On a tie the shorter lag stays.
        const double score = product / std::sqrt(early * late);
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

// Collects distinct colour and alpha values together, so two transparent pixels with different
// hidden colours count as two.
QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}
} // namespace

// The tests read the same resources that the program plays and shows. The header test checks raw
// bytes, the sound tests measure the samples with the helpers above, and the picture tests look at
// decoded pixels. The limits are properties of the sound or picture, not a comparison with a
// stored copy.
class TestCueAssets : public QObject {
    Q_OBJECT

private slots:
    void waveFileHasTheExactHeader_data();
    void waveFileHasTheExactHeader();
    void toneIsSteadyAtItsPitch_data();
    void toneIsSteadyAtItsPitch();
    void klaxonBuzzesNear65Hz();
    void klaxonHalvesItsLevelEvery400Ms();
    void applauseIsEvenQuietClapping();
    void buttonPictureHasTransparentGround_data();
    void buttonPictureHasTransparentGround();
    void windowIconIsAGoldenWatchOnTeal();
    void aboutPictureIsAnInterlacedPngWithAlpha();
};

// The numbers carry a u because the columns are quint32, and a plain int would not match the
// column's type.
void TestCueAssets::waveFileHasTheExactHeader_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("rate");
    QTest::addColumn<quint32>("dataBytes");
    QTest::newRow("1k") << QStringLiteral("1k") << 8000u << 3776u;
    QTest::newRow("2k") << QStringLiteral("2k") << 8000u << 2121u;
    QTest::newRow("klaxon") << QStringLiteral("klaxon") << 11025u << 17939u;
    QTest::newRow("applause") << QStringLiteral("applause") << 8000u << 23487u;
}

void TestCueAssets::waveFileHasTheExactHeader() {
    QFETCH(QString, name);
    QFETCH(quint32, rate);
    QFETCH(quint32, dataBytes);
    const QByteArray file = resource(QStringLiteral(":/cues/%1.wav").arg(name));
    // This has to come first: the header reads below do not check their offsets.
    QVERIFY2(!file.isEmpty(), "the cue is compiled into the program");
    // The data chunk is the last: no pad byte even after an odd-sized one.
    QCOMPARE(file.size(), 44 + qsizetype(dataBytes));
    QCOMPARE(file.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the first 8 bytes, its own tag and the size field: for 1k the file
    // has 44 + 3776 = 3820 bytes and the field holds 3812.
    QCOMPARE(le32(file, 4), quint32(file.size() - 8));
    QCOMPARE(file.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(le32(file, 16), 16u);
    QCOMPARE(le16(file, 20), quint16(1)); // PCM
    QCOMPARE(le16(file, 22), quint16(1)); // channels
    QCOMPARE(le32(file, 24), rate);
    // With one channel of one byte a sample, the bytes a second equal the rate, and the two fields
    // after it are 1 byte a frame and 8 bits a sample.
    QCOMPARE(le32(file, 28), rate); // bytes a second
    QCOMPARE(le16(file, 32), quint16(1));
    QCOMPARE(le16(file, 34), quint16(8));
    QCOMPARE(file.mid(36, 4), QByteArray("data"));
    QCOMPARE(le32(file, 40), dataBytes);
}

void TestCueAssets::toneIsSteadyAtItsPitch_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("samplesPerCycle");
    QTest::newRow("1k") << QStringLiteral("1k") << 8;
    QTest::newRow("2k") << QStringLiteral("2k") << 4;
}

void TestCueAssets::toneIsSteadyAtItsPitch() {
    QFETCH(QString, name);
    QFETCH(int, samplesPerCycle);
    const Sound tone = loadSound(name);
    const auto& x = tone.samples;
    // 8000 / 8 = 1000 Hz for 1k and 8000 / 4 = 2000 Hz for 2k.
    const double hz = double(tone.rate) / samplesPerCycle;

    // Each sample must equal the one a full cycle later, which rules out any fade or drift. The
    // sum stands on the left because subtracting from an unsigned size would wrap round for an
    // empty sound.
    for (std::size_t i = 0; i + std::size_t(samplesPerCycle) < x.size(); ++i)
        QCOMPARE(x[i + std::size_t(samplesPerCycle)], x[i]);
    const double measured = pitchFromCrossings(x, tone.rate);
    // Half a percent, so 5 Hz at 1000 Hz: room for the crossing missed or gained at the ends.
    QVERIFY2(std::abs(measured - hz) < 0.005 * hz, qPrintable(QString::number(measured)));

    // A pure sine near full scale: its pitch carries nearly all the energy, as loud at the very
    // end as at the start.
    const double amplitude = amplitudeAt(x, tone.rate, hz, 0, x.size());
    // A sine of amplitude A has the mean square A * A / 2. Noise or overtones would raise the
    // measured mean square but not this part, so the share would drop below 98 %.
    QVERIFY2(amplitude * amplitude / 2.0 > 0.98 * std::pow(rms(x), 2.0),
             qPrintable(QString::number(amplitude)));
    QVERIFY2(amplitude >= 120.0, qPrintable(QString::number(amplitude)));
    const std::size_t cycle = std::size_t(samplesPerCycle);
    // Rounded down to whole cycles, 2121 samples become 2120, so that both stretches of four
    // cycles begin at the same point of the wave.
    const std::size_t end = x.size() / cycle * cycle;
    QCOMPARE(rms(x, 0, 4 * cycle), rms(x, end - 4 * cycle, end));
}

void TestCueAssets::klaxonBuzzesNear65Hz() {
    const Sound horn = loadSound(QStringLiteral("klaxon"));
    const auto& x = horn.samples;
    QCOMPARE(horn.rate, 11025);

    // Half a second is 5512 samples, some 32 periods of the horn.
    const std::size_t window = std::size_t(horn.rate / 2);
    // Lags from 11025 / 120 = 91 to 11025 / 40 = 275 samples. A 65 Hz period is about 170, so both
    // its half, 85, and its double, 340, lie outside the search.
    const int shortest = horn.rate / 120;
    const int longest = horn.rate / 40;
    const int period = bestPeriod(x, 0, window, shortest, longest);
    const double fundamental = double(horn.rate) / period;
    // Lags are whole samples: 170 gives 64.9 Hz, and any lag from 163 to 177 passes.
    QVERIFY2(std::abs(fundamental - 65.0) < 3.0, qPrintable(QString::number(fundamental)));

    // The same pitch at the end as at the start.
    const std::size_t tail = x.size() - 2 * window;
    // The tail begins a second before the end and the window covers half of that, which leaves
    // enough samples beyond it for the longest lag of 275.
    QCOMPARE(bestPeriod(x, tail, window, shortest, longest), period);

    // Rich in harmonics: many overtones at a tenth of the fundamental or more.
    const std::size_t cycles = window / std::size_t(period) * std::size_t(period);
    // Measured over whole periods, for a period of 170 samples 32 * 170 = 5440, so that
    // neighbouring harmonics do not leak into one another.
    const double first = amplitudeAt(x, horn.rate, fundamental, 0, cycles);
    int strongOvertones = 0;
    // The twentieth harmonic is near 1300 Hz, well below half the rate, where a sampled pitch
    // would become ambiguous. At least 8 of these 19 overtones must be strong.
    for (int k = 2; k <= 20; ++k) {
        if (amplitudeAt(x, horn.rate, k * fundamental, 0, cycles) >= 0.1 * first)
            ++strongOvertones;
    }
    QVERIFY2(strongOvertones >= 8, qPrintable(QString::number(strongOvertones)));
}

void TestCueAssets::klaxonHalvesItsLevelEvery400Ms() {
    const Sound horn = loadSound(QStringLiteral("klaxon"));
    const auto& x = horn.samples;
    QVERIFY(peak(x, 0, std::size_t(horn.rate / 10)) >= 120.0);

    // The level of each tenth of a second: always falling, by a steady factor.
    const std::size_t window = std::size_t(horn.rate / 10);
    std::vector<double> times;
    std::vector<double> levels;
    // A last piece shorter than the window is left out: 17939 samples hold 16 full windows of
    // 1102.
    for (std::size_t from = 0; from + window <= x.size(); from += window) {
        times.push_back(double(from) / horn.rate);
        // On a base 2 logarithm a halving is a step of -1, so a steady decay becomes a straight
        // line.
        levels.push_back(std::log2(rms(x, from, from + window)));
        if (levels.size() > 1)
            QVERIFY2(levels.back() < levels[levels.size() - 2], qPrintable(QString::number(times.back())));
    }
    // From here a least-squares line is fitted to the levels over time. Using the start of each
    // window instead of its middle shifts all times equally and does not alter the slope.
    const double meanTime = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    const double meanLevel = std::accumulate(levels.begin(), levels.end(), 0.0) / double(levels.size());
    double covariance = 0.0;
    double variance = 0.0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        covariance += (times[i] - meanTime) * (levels[i] - meanLevel);
        variance += (times[i] - meanTime) * (times[i] - meanTime);
    }
    // The slope is covariance / variance in halvings a second, and its negative inverse is the
    // time for one halving: a slope of -2.5 gives 0.4 s.
    const double halfLife = -variance / covariance;
    QVERIFY2(halfLife > 0.35 && halfLife < 0.45, qPrintable(QString::number(halfLife)));
}

void TestCueAssets::applauseIsEvenQuietClapping() {
    const Sound applause = loadSound(QStringLiteral("applause"));
    const auto& x = applause.samples;
    const int rate = applause.rate;

    // Loudness is judged against the 1k tone: if its level were 88, the applause would have to lie
    // between about 6.2 and 12.3.
    const double ratio = rms(x) / rms(loadSound(QStringLiteral("1k")).samples);
    QVERIFY2(ratio > 0.07 && ratio < 0.14, qPrintable(QString::number(ratio)));

    // 50 ms, or 400 samples, at either end must stay within 2 steps of silence.
    const std::size_t edge = std::size_t(rate / 20);
    QVERIFY(peak(x, 0, edge) <= 2.0);
    QVERIFY(peak(x, x.size() - edge, x.size()) <= 2.0);

    // Claps: the 5 ms level rising past the mean after having fallen below half of it.
    const std::size_t step = std::size_t(rate / 200);
    std::vector<double> envelope;
    for (std::size_t from = 0; from + step <= x.size(); from += step)
        envelope.push_back(rms(x, from, from + step));
    const double mean = std::accumulate(envelope.begin(), envelope.end(), 0.0) / double(envelope.size());
    int claps = 0;
    // Starts true so that the first rise counts. A new clap needs a fall below half the mean
    // first: with a mean of 8, the levels 9, 7, 10 are one clap and 9, 3, 9 are two.
    bool quiet = true;
    for (double level : envelope) {
        if (quiet && level > mean) {
            ++claps;
            quiet = false;
        } else if (level < 0.5 * mean) {
            quiet = true;
        }
    }
    // At about 2.94 s the limit means 30 claps or more.
    const double clapsPerSecond = claps / applause.seconds();
    QVERIFY2(clapsPerSecond > 10.0, qPrintable(QString::number(clapsPerSecond)));

    // Even: every quarter second between the quiet ends within 40 % of the average level.
    const std::size_t quarter = std::size_t(rate / 4);
    const double level = rms(x, quarter, x.size() - quarter);
    // Windows of 2000 samples from 2000 to 18000. Asking for two quarters up to the end keeps the
    // last quarter second, with its fade to silence, out of the comparison.
    for (std::size_t from = quarter; from + 2 * quarter <= x.size(); from += quarter) {
        const double part = rms(x, from, from + quarter);
        QVERIFY2(std::abs(part - level) < 0.4 * level, qPrintable(QString::number(double(from) / rate)));
    }
}

// The ground is the colour that must not show up in any opaque pixel, and the last column is the
// largest number of distinct colours allowed.
void TestCueAssets::buttonPictureHasTransparentGround_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<int>("mostColours");
    QTest::newRow("start") << QStringLiteral("start") << 16 << QColor(254, 0, 254) << 256;
    QTest::newRow("stop") << QStringLiteral("stop") << 16 << QColor(254, 0, 254) << 256;
    QTest::newRow("cdown") << QStringLiteral("cdown") << 17 << QColor(192, 192, 192) << 16;
}

void TestCueAssets::buttonPictureHasTransparentGround() {
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QColor, ground);
    QFETCH(int, mostColours);
    const QImage picture(QStringLiteral(":/pictures/%1.png").arg(name));
    QVERIFY2(!picture.isNull(), "the picture is compiled into the program");
    QCOMPARE(picture.size(), QSize(size, size));
    QCOMPARE(qAlpha(picture.pixel(0, size - 1)), 0);
    QVERIFY(coloursOf(picture).size() <= mostColours);
    int opaque = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // A pixel is either fully clear or fully opaque; a soft edge with values between would
            // fail.
            QVERIFY(qAlpha(pixel) == 0 || qAlpha(pixel) == 255);
            if (qAlpha(pixel) == 255) {
                // QColor built from a QRgb ignores its alpha and counts as opaque, so it compares
                // directly with the ground colour.
                QVERIFY2(QColor(pixel) != ground, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                ++opaque;
            }
        }
    }
    // The round face fills most of the square, the corners are see-through.
    QVERIFY2(opaque > size * size / 2, qPrintable(QString::number(opaque)));
    // The top left corner; the bottom left one was tried before the loop.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(size / 2, size / 2)), 255);
}

void TestCueAssets::windowIconIsAGoldenWatchOnTeal() {
    const QImage icon(QStringLiteral(":/pictures/lecternlamp.png"));
    // A missing picture fails here as well, since a null image has the size 0 by 0.
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(coloursOf(icon).size() <= 256);
    QCOMPARE(icon.pixelColor(0, 0), QColor(0, 128, 128));
    QCOMPARE(icon.pixelColor(31, 31), QColor(0, 128, 128));
    int golden = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor c = icon.pixelColor(x, y);
            QCOMPARE(c.alpha(), 255);
            // Golden means bright in red, less so in green and clearly weaker in blue: (200, 160,
            // 60) counts, while the teal ground (0, 128, 128) and pure white do not.
            if (c.red() > 150 && c.red() > c.green() && c.green() > c.blue() + 40)
                ++golden;
        }
    }
    QVERIFY2(golden > 60, qPrintable(QString::number(golden)));
}

void TestCueAssets::aboutPictureIsAnInterlacedPngWithAlpha() {
    const QByteArray png = resource(QStringLiteral(":/pictures/about.png"));
    // The length is given explicitly so that the signature is compared as 8 raw bytes.
    QCOMPARE(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    // PNG stores its numbers highest byte first, unlike the WAVE files. The width is at byte 16
    // and the height at byte 20, right after the IHDR tag.
    QCOMPARE(qFromBigEndian<quint32>(png.constData() + 16), 108u);
    QCOMPARE(qFromBigEndian<quint32>(png.constData() + 20), 90u);
    QCOMPARE(int(png[24]), 8); // bits a channel
    QCOMPARE(int(png[25]), 6); // red, green, blue, alpha
    QCOMPARE(int(png[28]), 1); // Adam7 interlacing

    // The header is read from the raw bytes because the decoded image no longer tells how it was
    // interlaced; the pixels are then checked on the same data.
    const QImage picture = QImage::fromData(png);
    QCOMPARE(picture.size(), QSize(108, 90));
    QVERIFY(picture.hasAlphaChannel());
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(107, 89)), 0);
    // More than 108 * 90 / 8 = 1215 pixels must be fully opaque, so a picture that is blank or
    // faint throughout fails.
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            opaque += qAlpha(picture.pixel(x, y)) == 255 ? 1 : 0;
    QVERIFY2(opaque > 108 * 90 / 8, qPrintable(QString::number(opaque)));
}

// QFile and QImage work without a window system, so this test too runs without a display.
QTEST_GUILESS_MAIN(TestCueAssets)
#include "tst_cue_assets.moc"
