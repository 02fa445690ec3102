// The language the program speaks: the first of the user's languages that it is translated into,
// English ahead of them keeping the program's own texts, with Qt's own translation beside it. Under
// a translation the main window's captions and what a screen reader hears of a lamp are in that
// language, while the trace goes on naming the lamps in English.

#include "About/bevel_panel.h"
#include "app/translations.h"
#include "support/program_fixture.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
QStringList traced;

// Keeps the trace's lines (the timing category's debug messages) for the test to read.
void keepTrace(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg && qstrcmp(context.category, "lecternlamp.timing") == 0)
        traced.append(message);
}
} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void firstTranslatedLanguageIsSpoken_data();
    void firstTranslatedLanguageIsSpoken();
    void frenchMainWindowKeepsAnEnglishTrace();
    void arabicWindowsReadFromTheRight();
    void countsTakeTheLanguagesForms_data();
    void countsTakeTheLanguagesForms();

private:
    QList<QTranslator*> m_installed;
};

void TestTranslations::cleanup() {
    for (QTranslator* translator : std::as_const(m_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_installed.clear();
}

void TestTranslations::firstTranslatedLanguageIsSpoken_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("language"); // the catalogues' suffix; none: English

    QTest::newRow("French") << QStringList{u"fr-FR"_s, u"fr"_s} << u"fr"_s;
    QTest::newRow("English first") << QStringList{u"en-GB"_s, u"en"_s, u"fr-FR"_s, u"fr"_s} << QString();
    QTest::newRow("French, then English") << QStringList{u"fr-CA"_s, u"fr"_s, u"en"_s} << u"fr"_s;
    QTest::newRow("untranslated Italian passed over")
        << QStringList{u"it-IT"_s, u"it"_s, u"de-DE"_s, u"de"_s} << u"de"_s;
    QTest::newRow("German of Austria") << QStringList{u"de-AT"_s, u"de"_s} << u"de"_s;
    QTest::newRow("Spanish of Mexico") << QStringList{u"es-MX"_s, u"es"_s} << u"es"_s;
    // Latin America reads Spain's Spanish, whether or not the system names plain Spanish after it
    // (the lists are Qt 6.4's uiLanguages() under the variables named).
    QTest::newRow("LANG=es_MX.UTF-8 alone") << QStringList{u"es-MX"_s, u"es-Latn-MX"_s} << u"es"_s;
    QTest::newRow("LANGUAGE=es_AR:es")
        << QStringList{u"es-AR"_s, u"es-Latn-AR"_s, u"es"_s, u"es-Latn-ES"_s, u"es-ES"_s} << u"es"_s;
    QTest::newRow("Arabic") << QStringList{u"ar-EG"_s, u"ar"_s} << u"ar"_s;
    QTest::newRow("Japanese") << QStringList{u"ja-JP"_s, u"ja"_s} << u"ja"_s;
    QTest::newRow("Brazilian Portuguese") << QStringList{u"pt-BR"_s, u"pt"_s} << u"pt_BR"_s;
    // Portuguese of every country reads Brazil's, however the system names it: alone, or with
    // plain Portuguese after it (the lists are Qt 6.4's uiLanguages() under the variables named).
    QTest::newRow("LANGUAGE=pt_PT:pt")
        << QStringList{u"pt-PT"_s, u"pt-Latn-PT"_s, u"pt"_s, u"pt-Latn-BR"_s, u"pt-BR"_s} << u"pt_BR"_s;
    QTest::newRow("LANG=pt_PT.UTF-8 alone") << QStringList{u"pt-PT"_s, u"pt-Latn-PT"_s} << u"pt_BR"_s;
    QTest::newRow("LANGUAGE=pt") << QStringList{u"pt"_s, u"pt-Latn-BR"_s, u"pt-BR"_s} << u"pt_BR"_s;
    QTest::newRow("Portuguese of Angola") << QStringList{u"pt-AO"_s, u"pt-Latn-AO"_s} << u"pt_BR"_s;
    QTest::newRow("Portuguese of Portugal, then French")
        << QStringList{u"pt-PT"_s, u"fr-FR"_s, u"fr"_s} << u"pt_BR"_s;
    QTest::newRow("Simplified Chinese") << QStringList{u"zh-Hans-CN"_s, u"zh-CN"_s} << u"zh_CN"_s;
    QTest::newRow("Traditional Chinese") << QStringList{u"zh-Hant-TW"_s, u"zh-TW"_s} << u"zh_TW"_s;
    QTest::newRow("Chinese of Hong Kong") << QStringList{u"zh-Hant-HK"_s, u"zh-HK"_s} << u"zh_TW"_s;
    QTest::newRow("Chinese of Singapore") << QStringList{u"zh-Hans-SG"_s, u"zh-SG"_s} << u"zh_CN"_s;
    QTest::newRow("C locale") << QStringList{u"C"_s} << QString();
    QTest::newRow("no language") << QStringList{} << QString();
}

void TestTranslations::firstTranslatedLanguageIsSpoken() {
    QFETCH(QStringList, languages);
    QFETCH(QString, language);
    m_installed = installTranslations(languages);
    QVERIFY(!m_installed.isEmpty());
    QCOMPARE(m_installed.at(0)->filePath(), u":/i18n/lecternlamp_en.qm"_s);
    if (language.isEmpty()) {
        QCOMPARE(m_installed.size(), 1);
        QCOMPARE(QCoreApplication::translate("MainWindow", "Start"), u"Start"_s);
        return;
    }
    QCOMPARE(m_installed.size(), 3);
    QCOMPARE(m_installed.at(1)->filePath(), u":/i18n/lecternlamp_"_s + language + u".qm"_s);
    QCOMPARE(QFileInfo(m_installed.at(2)->filePath()).fileName(), u"qtbase_"_s + language + u".qm"_s);
}

void TestTranslations::frenchMainWindowKeepsAnEnglishTrace() {
    m_installed = installTranslations({u"fr"_s});
    QCOMPARE(m_installed.size(), 3);
    ProgramFixture fixture;
    TForm1& form = fixture.form();
    QCOMPARE(form.StartB->text(), u"Démarrer"_s);
    QCOMPARE(form.Label4->text(), u"Improvisés"_s);
    QCOMPARE(form.button0102->text(), u"01 - 02 minutes"_s);
    QCOMPARE(form.Shape1->accessibleName(), u"Voyant vert"_s);
    QCOMPARE(form.Shape1->accessibleDescription(), u"éteint"_s);

    QLoggingCategory::setFilterRules(u"lecternlamp.timing.debug=true"_s);
    traced.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepTrace);
    form.button0102->click();
    form.StartB->click();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(form.Shape1->accessibleDescription(), u"en attente"_s);
    const auto armed = [](const QString& line) { return line.endsWith(u" Green lamp armed"_s); };
    QVERIFY2(std::any_of(traced.cbegin(), traced.cend(), armed), qPrintable(traced.join(u'\n')));
}

void TestTranslations::arabicWindowsReadFromTheRight() {
    m_installed = installTranslations({u"ar"_s});
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    ProgramFixture fixture;
    TForm1& form = fixture.form();
    // The main window's places mirrored in the 898 pixels of its client area, inside the border:
    // the range panel at the left, the lamps' panel at the right, the first range at its panel's
    // right; nothing reaches past the window's width.
    QCOMPARE(form.Panel3->geometry(), QRect(898 - 713 - 176, 0, 176, 377));
    QCOMPARE(form.Panel1->geometry(), QRect(898 - 697, 0, 697, 313));
    QCOMPARE(form.StartB->geometry(), QRect(898 - 713 - 80, 385, 80, 49));
    QCOMPARE(form.button0102->geometry(), QRect(176 - 32 - 113, 216, 113, 17));
    // The lamps light green, yellow, red from the left as the time runs.
    QCOMPARE(form.Shape1->geometry(), QRect(0, 48, 241, 217));
    QCOMPARE(form.Shape3->geometry(), QRect(456, 48, 241, 217));
    // The report's buttons: Print, the first, at the right; the about window's picture at the right.
    QCOMPARE(Form2->Button1->geometry().right(), Form2->width() - 21 - 1);
    QVERIFY(Form2->Button1->x() > Form2->Button2->x());
    QCOMPARE(AboutBox->ProgramIcon->geometry().right(), AboutBox->Panel1->width() - 8 - 1);
    QCOMPARE(AboutBox->Version->geometry().right(), AboutBox->Panel1->width() - 128 - 1);

    cleanup();
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestTranslations::countsTakeTheLanguagesForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    QTest::newRow("English, one") << u"en"_s << 1 << u"1 device connected"_s;
    QTest::newRow("English, three") << u"en"_s << 3 << u"3 devices connected"_s;
    QTest::newRow("C locale, one") << u"C"_s << 1 << u"1 device connected"_s;
    QTest::newRow("French, one") << u"fr"_s << 1 << u"1 appareil connecté"_s;
    QTest::newRow("French, two") << u"fr"_s << 2 << u"2 appareils connectés"_s;
}

void TestTranslations::countsTakeTheLanguagesForms() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, text);
    m_installed = installTranslations({language});
    QCOMPARE(QCoreApplication::translate("LecternPageWindow", "%n device(s) connected", nullptr, count),
             text);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
