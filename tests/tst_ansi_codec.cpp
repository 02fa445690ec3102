// The legacy code page of the user's locale: which one each language gets, and how text comes out
// in it (look-alikes, "?" one per character, control characters as they are), whatever the
// process's own locale.
#include "platform/ansi_codec.h"

#include <QTest>

#include <clocale>

// Drives AnsiCodec through table-driven Qt Test slots: a locale name goes in and a code page
// number comes out, then text goes through a codec built for a given page and the bytes are
// compared. Each slot whose name ends in _data fills the rows for its namesake, which fetches the
// columns by the same names. The tests that change the environment or the C locale alter state of
// the whole process. Expected values differ by platform where Windows' own conversion picks other
// substitutes than iconv.
class TestAnsiCodec : public QObject {
    Q_OBJECT

private slots:
    void codePageFollowsTheLanguage_data();
    void codePageFollowsTheLanguage();
#ifdef Q_OS_WIN
    void codePageIsWindowsOwn();
#else
    // The code page of the locale variables and iconv's look-alikes are Linux's.
    void codePageComesFromTheFirstSetVariable_data();
    void codePageComesFromTheFirstSetVariable();
#endif
    void encodesWithLookAlikesAndQuestionMarks_data();
    void encodesWithLookAlikesAndQuestionMarks();
#ifndef Q_OS_WIN
    void findsLookAlikesUnderTheCLocale();
#endif
    void decodesWhatItEncodes();

private:
    // Kept out of the slots section, since Qt Test would run a private slot as a test of its own.
    void restoreEnvironment();
    // Values found before a test overwrote them, at the same indexes as localeVariables.
    QByteArray m_saved[3];
};

namespace {
// In order of precedence, the strongest first; the arrays of saved and test values rely on this
// same order.
const char* const localeVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};
}

void TestAnsiCodec::codePageFollowsTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("codePage");
    // The three locales that name no language fall back to 1252.
    QTest::newRow("C") << "C" << 1252;
    QTest::newRow("POSIX") << "POSIX" << 1252;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << 1252;
    QTest::newRow("English") << "en_US.UTF-8" << 1252;
    // Here the modifier follows the territory directly, with no charset between them.
    QTest::newRow("German, modifier") << "de_DE@euro" << 1252;
    QTest::newRow("Norwegian") << "nb_NO.UTF-8" << 1252;
    QTest::newRow("Polish") << "pl_PL.UTF-8" << 1250;
    QTest::newRow("Czech, no territory") << "cs" << 1250;
    // The charset in the name doesn't count: KOI8-R still gives the Windows page of the language,
    // 1251.
    QTest::newRow("Russian, other charset") << "ru_RU.KOI8-R" << 1251;
    QTest::newRow("Ukrainian") << "uk_UA.UTF-8" << 1251;
    QTest::newRow("Serbian Cyrillic") << "sr_RS.UTF-8" << 1251;
    // Same language and territory as the row above; only the modifier after the charset moves it
    // from 1251 to 1250.
    QTest::newRow("Serbian Latin") << "sr_RS.UTF-8@latin" << 1250;
    QTest::newRow("Greek") << "el_GR.UTF-8" << 1253;
    QTest::newRow("Turkish") << "tr_TR.UTF-8" << 1254;
    QTest::newRow("Hebrew") << "he_IL.UTF-8" << 1255;
    QTest::newRow("Arabic") << "ar_EG.UTF-8" << 1256;
    QTest::newRow("Lithuanian") << "lt_LT.UTF-8" << 1257;
    QTest::newRow("Vietnamese") << "vi_VN" << 1258;
    QTest::newRow("Thai") << "th_TH.UTF-8" << 874;
    QTest::newRow("Japanese") << "ja_JP.UTF-8" << 932;
    // For Chinese the language alone is not enough: the territory chooses between 936 here and 950
    // below.
    QTest::newRow("Chinese, mainland") << "zh_CN.UTF-8" << 936;
    QTest::newRow("Chinese, Taiwan") << "zh_TW.UTF-8" << 950;
    QTest::newRow("Korean") << "ko_KR.UTF-8" << 949;
}

void TestAnsiCodec::codePageFollowsTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(int, codePage);
    QCOMPARE(AnsiCodec::codePageForLocale(locale), codePage);
}

#ifdef Q_OS_WIN
// Windows' own code page whatever the locale variables say: Wine gives 1252 under C.UTF-8, which
// CTest runs the tests under, and the variables here point elsewhere.
void TestAnsiCodec::codePageIsWindowsOwn() {
    // A codec that followed the variables would answer 932 here, so 1252 shows that they were not
    // consulted.
    qputenv("LC_ALL", "ja_JP.UTF-8");
    QCOMPARE(AnsiCodec::system().codePage(), 1252);
    qunsetenv("LC_ALL");
}
#else
void TestAnsiCodec::codePageComesFromTheFirstSetVariable_data() {
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcCtype");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("codePage");
    // The three variables lead to three different pages (1250, 1251, 1253), so the number found
    // tells which variable was read.
    QTest::newRow("LC_ALL wins") << "pl_PL.UTF-8"
                                 << "ru_RU.UTF-8"
                                 << "el_GR.UTF-8" << 1250;
    QTest::newRow("empty LC_ALL passes over") << ""
                                              << "ru_RU.UTF-8"
                                              << "el_GR.UTF-8" << 1251;
    QTest::newRow("LANG last") << ""
                               << ""
                               << "el_GR.UTF-8" << 1253;
    // With all three empty the result is the same as for the C locale.
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "" << 1252;
}

void TestAnsiCodec::codePageComesFromTheFirstSetVariable() {
    QFETCH(QString, lcAll);
    QFETCH(QString, lcCtype);
    QFETCH(QString, lang);
    QFETCH(int, codePage);
    // Saved before the first write; a variable that was not set is saved as an empty array.
    for (int i = 0; i < 3; ++i)
        m_saved[i] = qgetenv(localeVariables[i]);
    const QString values[] = {lcAll, lcCtype, lang};
    for (int i = 0; i < 3; ++i)
        qputenv(localeVariables[i], values[i].toUtf8());
    // Kept in a local so that the environment is put back before QCOMPARE, which returns from the
    // function at once on a mismatch.
    const int found = AnsiCodec::system().codePage();
    restoreEnvironment();
    QCOMPARE(found, codePage);
}

#endif

void TestAnsiCodec::restoreEnvironment() {
    for (int i = 0; i < 3; ++i)
        qputenv(localeVariables[i], m_saved[i]);
}

void TestAnsiCodec::encodesWithLookAlikesAndQuestionMarks_data() {
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The clef lies outside the 16-bit range and takes two QChars, yet must give one 3f, not two;
    // the dash and quotes have bytes of their own in 1252 (96, 91, 92).
    QTest::newRow("1252 quotes, dash, clef, CJK")
        << 1252 << QStringLiteral("Zo\u00eb \u2013 \u2018quoted\u2019 \U0001D11E \u4e2d")
        << QByteArray::fromHex("5a6feb2096209171756f74656492203f203f");
    // The letter and its accent are two characters that 1252 can hold only as one, so they must be
    // joined before conversion to give the single byte e9.
    QTest::newRow("1252 combining accent composed")
        << 1252 << QStringLiteral("e\u0301") << QByteArray("\xe9");
    QTest::newRow("1252 control characters pass")
        << 1252 << QStringLiteral("a\r\n\tb\f") << QByteArray("a\r\n\tb\f");
    // A look-alike may be longer than its character: off Windows the ligature becomes the two
    // bytes 6f 65.
    QTest::newRow("1250 own letters, oe, euro") << 1250
                                                << QStringLiteral("\u0141\u00f3d\u017a \u0151 \u0153 \u20ac")
#ifdef Q_OS_WIN
                                                // Windows' best fit has a single letter for the ligature.
                                                << QByteArray::fromHex("a3f3649f20f5206f2080");
#else
                                                << QByteArray::fromHex("a3f3649f20f5206f652080");
#endif
    QTest::newRow("1251 Cyrillic, o, ss")
        << 1251
        << QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442 \u00f6 \u00df")
#ifdef Q_OS_WIN
        // Windows' best fit has none for the sharp s.
        << QByteArray::fromHex("cff0e8e2e5f2206f203f");
#else
        << QByteArray::fromHex("cff0e8e2e5f2206f207373");
#endif
    QTest::newRow("1253 Greek, e") << 1253 << QStringLiteral("\u0391\u03b8\u03ae\u03bd\u03b1 \u00e9")
                                   << QByteArray::fromHex("c1e8deede12065");
    QTest::newRow("1254 Turkish") << 1254 << QStringLiteral("\u0130\u015f \u011f")
                                  << QByteArray::fromHex("ddfe20f0");
    QTest::newRow("1255 Hebrew") << 1255 << QStringLiteral("\u05e9\u05dc\u05d5\u05dd")
                                 << QByteArray::fromHex("f9ece5ed");
    QTest::newRow("1256 Arabic") << 1256 << QStringLiteral("\u0633\u0644\u0627\u0645")
                                 << QByteArray::fromHex("d3e1c7e3");
    QTest::newRow("1257 Baltic") << 1257 << QStringLiteral("\u0104\u017e \u0117")
                                 << QByteArray::fromHex("c0fe20eb");
    // 1258 has the circumflexed e (ea) and a combining dot below (f2) but not the letter with
    // both, so off Windows one character becomes two bytes.
    QTest::newRow("1258 Vietnamese decomposed")
#ifdef Q_OS_WIN
        // Windows converts the composed letter, which 1258 lacks, without decomposing it.
        << 1258 << QStringLiteral("Vi\u1ec7t") << QByteArray::fromHex("56693f74");
#else
        << 1258 << QStringLiteral("Vi\u1ec7t") << QByteArray::fromHex("5669eaf274");
#endif
    QTest::newRow("874 Thai") << 874 << QStringLiteral("\u0e44\u0e17\u0e22") << QByteArray::fromHex("e4b7c2");
    // Two bytes for each character: 93 fa, then 96 7b.
    QTest::newRow("932 Japanese") << 932 << QStringLiteral("\u65e5\u672c") << QByteArray::fromHex("93fa967b");
    // Each unpaired half counts as one character and must not swallow its neighbour. The halves
    // are added as QChar because a string literal cannot name a surrogate by escape.
    QTest::newRow("lone surrogates") << 1252
                                     << QString(QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b") +
                                                QChar(0xdc00))
                                     << QByteArray("a?b?");
    QTest::newRow("empty") << 1252 << QString() << QByteArray();
}

void TestAnsiCodec::encodesWithLookAlikesAndQuestionMarks() {
    QFETCH(int, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Compared as spaced hex so that a failure prints readable byte values.
    QCOMPARE(AnsiCodec(codePage).encode(text).toHex(' '), bytes.toHex(' '));
}

#ifndef Q_OS_WIN
void TestAnsiCodec::findsLookAlikesUnderTheCLocale() {
    // iconv looks its look-alikes up in LC_CTYPE, and the C locale has none.
    const QByteArray previous = std::setlocale(LC_ALL, nullptr);
    // Set explicitly, because the application object adopts the user's locale at start on Unix.
    std::setlocale(LC_ALL, "C");
    // None of the three is in 1252; the numero sign gives two letters, hence four bytes from three
    // characters.
    const QByteArray bytes = AnsiCodec(1252).encode(QStringLiteral("\u0151\u010d\u2116"));
    // Restored before the comparison can leave the function. The name was copied into a QByteArray
    // because a later setlocale call may overwrite the string it returned.
    std::setlocale(LC_ALL, previous.constData());
    QCOMPARE(bytes, QByteArray("ocNo"));
}
#endif

void TestAnsiCodec::decodesWhatItEncodes() {
    const AnsiCodec codec(1251);
    // The round trip is lossy on purpose: the accented e returns as a plain e and the Chinese
    // character as a question mark, while the tab and form feed survive.
    QCOMPARE(codec.decode(codec.encode(QStringLiteral("\u041f\u0440\u0438 \u00e9 \u4e2d\t\f"))),
             QStringLiteral("\u041f\u0440\u0438 e ?\t\f"));
    // 0x98 is the one byte 1251 leaves undefined.
    QCOMPARE(codec.decode(QByteArray("a\x98z")), QStringLiteral("a?z"));
}

// Needs no display: this main creates a QCoreApplication only.
QTEST_GUILESS_MAIN(TestAnsiCodec)
#include "tst_ansi_codec.moc"
