// Glyphs, not boxes: every letter of every translation is drawn by a font of the chain the windows
// draw it with (the layout's family, then the language's fall-back families), not left to
// whatever font the system would pick, nor drawn as an empty box. Each language takes the Noto
// family of its own letters' shapes; a language without a row in the fonts' table takes the family
// the system has for its letters, with no code of its own.

#include "app/translations.h"
#include "platform/fonts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRawFont>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
// Every translated text of the catalogue file at path (each form of a counted one).
QStringList translatedTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"translation") {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty())
                texts << text;
        }
    }
    return texts;
}

// The code points of text that a font must draw: not blanks, line ends or the marks that only
// steer the direction of the text.
QList<char32_t> drawnCharacters(const QString& text) {
    QList<char32_t> drawn;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format)
            continue;
        drawn << c;
    }
    return drawn;
}
} // namespace

class TestGlyphs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerProgramFonts(); }
    void cleanup();
    void languagesTakeTheNotoFamilyOfTheirLetters_data();
    void languagesTakeTheNotoFamilyOfTheirLetters();
    void aLanguageWithoutARowTakesTheSystemsFamilyForIt_data();
    void aLanguageWithoutARowTakesTheSystemsFamilyForIt();
    void everyLetterHasAFontInTheChain_data();
    void everyLetterHasAFontInTheChain();

private:
    QList<QTranslator*> m_installed;
};

void TestGlyphs::cleanup() {
    for (QTranslator* translator : std::as_const(m_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_installed.clear();
    useFallbackFamilies({});
}

void TestGlyphs::languagesTakeTheNotoFamilyOfTheirLetters_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("families");
    QTest::newRow("Japanese") << u"ja-JP"_s << QStringList{u"Noto Sans CJK JP"_s};
    QTest::newRow("Simplified Chinese") << u"zh-Hans-CN"_s << QStringList{u"Noto Sans CJK SC"_s};
    QTest::newRow("Traditional Chinese") << u"zh-Hant-TW"_s << QStringList{u"Noto Sans CJK TC"_s};
    QTest::newRow("Simplified Chinese of Singapore") << u"zh-Hans-SG"_s << QStringList{u"Noto Sans CJK SC"_s};
    QTest::newRow("Chinese of Hong Kong")
        << u"zh-Hant-HK"_s << QStringList{u"Noto Sans CJK HK"_s, u"Noto Sans CJK TC"_s};
    QTest::newRow("Chinese of Macao")
        << u"zh-Hant-MO"_s << QStringList{u"Noto Sans CJK HK"_s, u"Noto Sans CJK TC"_s};
    QTest::newRow("Simplified Chinese of Hong Kong") << u"zh-Hans-HK"_s << QStringList{u"Noto Sans CJK SC"_s};
    QTest::newRow("Arabic") << u"ar-EG"_s << QStringList{u"Noto Sans Arabic UI"_s, u"Noto Naskh Arabic UI"_s};
    QTest::newRow("German: the layout's own") << u"de-DE"_s << QStringList{};
    QTest::newRow("French: the layout's own") << u"fr-FR"_s << QStringList{};
    QTest::newRow("Spanish: the layout's own") << u"es-ES"_s << QStringList{};
    QTest::newRow("Portuguese: the layout's own") << u"pt-BR"_s << QStringList{};
    QTest::newRow("English") << u"en-US"_s << QStringList{};
}

void TestGlyphs::languagesTakeTheNotoFamilyOfTheirLetters() {
    QFETCH(QString, language);
    QFETCH(QStringList, families);
    m_installed = installTranslations({language});
    QCOMPARE(fallbackFamilies(), families);
    // Both the layout's fonts and the application's, after their own family.
    QCOMPARE(layoutFont(u"Tahoma"_s, 13).families().mid(1), families);
    QCOMPARE(QGuiApplication::font().families().mid(1), families);
}

void TestGlyphs::aLanguageWithoutARowTakesTheSystemsFamilyForIt_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    // Languages the program has no catalogue for yet, with their fonts from fonts-noto-cjk and
    // fonts-noto-ui-core: "Time to speak", "Stop".
    QTest::newRow("Korean") << u"ko-KR"_s << u"발표 시간 중지 초록 노랑 빨강"_s;
    QTest::newRow("Thai") << u"th-TH"_s << u"เวลาพูด หยุด"_s;
    QTest::newRow("Hindi") << u"hi-IN"_s << u"भाषण का समय रोकें"_s;
    QTest::newRow("Polish: the layout's own") << u"pl-PL"_s << QString();
}

void TestGlyphs::aLanguageWithoutARowTakesTheSystemsFamilyForIt() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    const QStringList families = languageFallbackFamilies(QLocale(language));
    if (text.isEmpty()) {
        QCOMPARE(families, QStringList{});
        return;
    }
    QCOMPARE(families.size(), 1);
    QFont font(families.first());
    font.setPixelSize(13);
    const QRawFont raw = QRawFont::fromFont(font);
    QCOMPARE(raw.familyName(), families.first());
    for (const char32_t c : drawnCharacters(text))
        QVERIFY2(raw.supportsCharacter(c),
                 qPrintable(u"U+%1 is not in %2"_s.arg(uint(c), 4, 16, QChar(u'0')).arg(families.first())));
}

void TestGlyphs::everyLetterHasAFontInTheChain_data() {
    QTest::addColumn<QString>("language");
    // Every translation file, English's counting forms aside.
    const QStringList files = QDir(QStringLiteral(TRANSLATIONS_DIR)).entryList({u"lecternlamp_*.ts"_s});
    QVERIFY(files.size() >= 8);
    for (const QString& file : files) {
        const QString language = file.sliced(12).chopped(3);
        if (language != u"en")
            QTest::newRow(qPrintable(language)) << language;
    }
}

void TestGlyphs::everyLetterHasAFontInTheChain() {
    QFETCH(QString, language);
    const QStringList texts =
        translatedTexts(QStringLiteral(TRANSLATIONS_DIR "/lecternlamp_") + language + u".ts"_s);
    QVERIFY2(texts.size() > 100, "the catalogue is missing or untranslated");
    m_installed = installTranslations({language});
    // The fonts the windows draw texts in: the range and caption font, the headings' and the
    // help's, and the application's for the windows laid out by Qt.
    const QList<QFont> fonts = {layoutFont(u"Tahoma"_s, 13), layoutFont(u"Arial"_s, 13, true),
                                layoutFont(u"MS Sans Serif"_s, 15, true), QGuiApplication::font()};
    for (const QFont& font : fonts) {
        QList<QRawFont> chain;
        for (const QString& family : font.families()) {
            QFont member(family);
            member.setPixelSize(13);
            chain << QRawFont::fromFont(member);
        }
        for (const QString& text : texts) {
            for (const char32_t c : drawnCharacters(text)) {
                const bool drawn = std::any_of(chain.cbegin(), chain.cend(),
                                               [c](const QRawFont& raw) { return raw.supportsCharacter(c); });
                QVERIFY2(drawn,
                         qPrintable(u"U+%1 of \"%2\" is in none of %3"_s.arg(uint(c), 4, 16, QChar(u'0'))
                                        .arg(text, font.families().join(u", "_s))));
            }
        }
    }
}

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
