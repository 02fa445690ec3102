// The lectern page's words in the program's language, as the server hands them out: the busy page
// a device gets when the timer has no room for one more, and the words a page reads from its data
// block, each in the catalogues' languages.
#include "app/translations.h"
#include "lectern_page/server/lectern_page_texts.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <QTranslator>

#include <optional>

using namespace Qt::StringLiterals;

class TestLecternPageTexts : public QObject {
    Q_OBJECT

private slots:
    void busyPageSaysWhyInTheLanguage_data();
    void busyPageSaysWhyInTheLanguage();
    void pagesGetTheNetworkHint_data();
    void pagesGetTheNetworkHint();
    void controlPageGetsTheReadyMessages_data();
    void controlPageGetsTheReadyMessages();
};

namespace {
// Gives one text of the pages' context as `word`, the rest untranslated.
class OneWordTranslator : public QTranslator {
public:
    OneWordTranslator(const char* source, QString word)
        : m_source(source)
        , m_word(std::move(word)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "LecternPageWeb") == 0 && qstrcmp(source, m_source) == 0 ? m_word : QString();
    }

private:
    const char* m_source;
    QString m_word;
};

// Installs the catalogue of `language` ("en" for the sources' own words) until the guard goes.
struct InstalledLanguage {
    explicit InstalledLanguage(const QString& language)
        : translators(installTranslations({language})) {}
    ~InstalledLanguage() {
        for (QTranslator* translator : std::as_const(translators)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QList<QTranslator*> translators;
};

QString captured(const QString& text, const QString& pattern) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1) : u"(no match of %1)"_s.arg(pattern);
}
} // namespace

void TestLecternPageTexts::busyPageSaysWhyInTheLanguage_data() {
    QTest::addColumn<QString>("language"); // a catalogue's, or empty for `hostile` as the translation
    QTest::addColumn<QString>("hostile");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("sentence"); // as the page's source holds it, escaped
    QTest::newRow("English") << u"en"_s << QString() << u"en"_s << u"ltr"_s
                             << u"Too many devices are connected to this timer"_s;
    QTest::newRow("German") << u"de"_s << QString() << u"de"_s << u"ltr"_s
                            << u"Mit diesem Timer sind zu viele Geräte verbunden"_s;
    QTest::newRow("Arabic") << u"ar"_s << QString() << u"ar"_s << u"rtl"_s
                            << u"عدد الأجهزة المتصلة بهذا المؤقت كبير جدًا"_s;
    QTest::newRow("a translation with markup")
        << QString() << u"<script src=\"x.js\"></script><b style=\"x\">Full</b> & more"_s << u"en"_s
        << u"ltr"_s
        << u"&lt;script src=&quot;x.js&quot;&gt;&lt;/script&gt;&lt;b style=&quot;x&quot;&gt;Full&lt;/b&gt; &amp; more"_s;
}

void TestLecternPageTexts::busyPageSaysWhyInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, hostile);
    QFETCH(QString, code);
    QFETCH(QString, direction);
    QFETCH(QString, sentence);
    OneWordTranslator markup("Too many devices are connected to this timer", hostile);
    std::optional<InstalledLanguage> installed;
    if (language.isEmpty())
        QCoreApplication::installTranslator(&markup);
    else
        installed.emplace(language);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&markup); });

    const QByteArray bytes = lecternBusyPage();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString page = utf8(bytes);
    QVERIFY2(!utf8.hasError(), "the busy page is not UTF-8");
    QVERIFY2(page.startsWith(u"<!DOCTYPE html>"_s), qPrintable(page));
    QVERIFY2(page.contains(u"<meta charset=\"utf-8\">"_s), qPrintable(page));
    QCOMPARE(captured(page, u"<html lang=\"([^\"]*)\""_s), code);
    QCOMPARE(captured(page, u"<html lang=\"[^\"]*\" dir=\"([^\"]*)\">"_s), direction);
    QCOMPARE(captured(page, u"<title>([^<]*)</title>"_s), sentence);
    QCOMPARE(captured(page, u"<body>\\s*<p>([^<]*)</p>\\s*</body>"_s), sentence);
    // Nothing to run or load, and no style of its own: the pages' content security policy refuses
    // inline styles, and a refused one would only fill the browser's console.
    const QString tags = QString(page).remove(sentence);
    for (const QString& refused : {u"<script"_s, u"<style"_s, u"style="_s, u"<link"_s, u"src="_s, u"href="_s,
                                   u"<img"_s, u"<iframe"_s, u"url("_s})
        QVERIFY2(!tags.contains(refused, Qt::CaseInsensitive), qPrintable(refused + u" in "_s + page));
}

void TestLecternPageTexts::pagesGetTheNetworkHint_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("hint");
    QTest::newRow("English") << u"en"_s << u"If the laptop changed networks, scan the new code"_s;
    QTest::newRow("German") << u"de"_s
                            << u"Wenn der Laptop das Netzwerk gewechselt hat, scannen Sie den neuen Code"_s;
    QTest::newRow("Arabic") << u"ar"_s << u"إذا انتقل الحاسوب المحمول إلى شبكة أخرى، فامسح الرمز الجديد"_s;
}

// The words lectern.js reads by name from a page's data block: the hint it adds when "No
// connection" lasts, in the language.
void TestLecternPageTexts::pagesGetTheNetworkHint() {
    QFETCH(QString, language);
    QFETCH(QString, hint);
    const InstalledLanguage installed(language);
    const QString page = QString::fromUtf8(withPageTexts(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>x</title>\n</head>\n<body></body>\n</html>\n"));
    const QString block =
        captured(page, u"<script type=\"application/json\" id=\"texts\">([^<]*)</script>"_s);
    const QJsonObject words = QJsonDocument::fromJson(block.toUtf8()).object();
    QCOMPARE(words.value(u"changedNetwork"_s).toString(), hint);
}

void TestLecternPageTexts::controlPageGetsTheReadyMessages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("ready"); // wrap-up, time, louder, slow-down
    QTest::addColumn<QString>("heading");
    QTest::newRow("English") << u"en"_s << QStringList{u"Wrap up"_s, u"Time"_s, u"Louder"_s, u"Slow down"_s}
                             << u"Message to the speaker"_s;
    QTest::newRow("French") << u"fr"_s
                            << QStringList{u"Concluez"_s, u"Temps écoulé"_s, u"Plus fort"_s, u"Ralentissez"_s}
                            << u"Message à l'orateur"_s;
    QTest::newRow("Japanese") << u"ja"_s
                              << QStringList{u"まとめてください"_s, u"時間です"_s, u"もっと大きな声で"_s,
                                             u"もっとゆっくり"_s}
                              << u"スピーカーへのメッセージ"_s;
}

// The control page's ready messages are the words the program shows the speaker for them.
void TestLecternPageTexts::controlPageGetsTheReadyMessages() {
    QFETCH(QString, language);
    QFETCH(QStringList, ready);
    QFETCH(QString, heading);
    const InstalledLanguage installed(language);
    const QString page = QString::fromUtf8(withPageTexts(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>x</title>\n</head>\n<body></body>\n</html>\n"));
    const QJsonObject words =
        QJsonDocument::fromJson(
            captured(page, u"<script type=\"application/json\" id=\"texts\">([^<]*)</script>"_s).toUtf8())
            .object();
    const QStringList names{u"readyWrapUp"_s, u"readyTime"_s, u"readyLouder"_s, u"readySlowDown"_s};
    QStringList given;
    for (const QString& name : names)
        given << words.value(name).toString();
    QCOMPARE(given, ready);
    QCOMPARE(words.value(u"messageHeading"_s).toString(), heading);
}

QTEST_GUILESS_MAIN(TestLecternPageTexts)
#include "tst_lectern_page_texts.moc"
