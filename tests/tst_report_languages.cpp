// The timer report in each language the program speaks: a speaker's name typed in the writing of
// that language is recorded at Stop and saved through the report window in the locale's code page,
// byte for byte, and an independent decoder reads it back as the report showed it; the name prompt
// and the report window speak the language.
#include "app/translations.h"
#include "report/input_query.h"
#include "report/memo.h"
#include "report/save_dialog.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
// The report as start-up leaves it, and the empty line each entry starts with.
constexpr char reportHead[] = "Lecternlamp - https://lecternlamp.example.org/\r\n"
                              "  \r\n";

// The captions of the name prompt and the report window, by translation context and English text.
struct Caption {
    const char* context;
    const char* english;
};
constexpr Caption windowCaptions[] = {
    {"NamePrompt", "Record Time"},    {"NamePrompt", "Enter Spearker's Name"},
    {"ReportWindow", "Timer Report"}, {"ReportWindow", "Print"},
    {"ReportWindow", "Save"},         {"ReportWindow", "Clear"},
    {"ReportWindow", "Close"},
};

// Types name into field as its writer would: Chinese characters (the kanji of Japanese too) come
// from an input method, which shows each word while it is composed and then commits it; every
// other letter, and a space, comes as a key press carrying it, as a keyboard of the language sends.
void typeName(QLineEdit* field, const QString& name) {
    const auto han = [](QChar letter) { return letter.script() == QChar::Script_Han; };
    for (qsizetype i = 0; i < name.size();) {
        if (!han(name.at(i))) {
            const QChar letter = name.at(i++);
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(letter.toUpper().unicode()), QString(letter),
                                Qt::NoModifier);
            continue;
        }
        const qsizetype end = std::find_if_not(name.cbegin() + i, name.cend(), han) - name.cbegin();
        const QString word = name.mid(i, end - i);
        QInputMethodEvent composing(word, {});
        QApplication::sendEvent(field, &composing);
        QInputMethodEvent committing;
        committing.setCommitString(word);
        QApplication::sendEvent(field, &committing);
        i = end;
    }
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The file read back as text by the system's iconv, not by the program's codec; a note in
// brackets when iconv cannot read it.
QString decodedByIconv(const QString& path, const QString& codePage) {
    QProcess iconv;
    iconv.start(u"iconv"_s, {u"-f"_s, codePage, u"-t"_s, u"UTF-8"_s, path});
    if (!iconv.waitForFinished(30'000) || iconv.exitStatus() != QProcess::NormalExit || iconv.exitCode() != 0)
        return u"(iconv failed: "_s + iconv.errorString() + u' ' +
               QString::fromLocal8Bit(iconv.readAllStandardError()) + u')';
    return QString::fromUtf8(iconv.readAllStandardOutput());
}
} // namespace

class TestReportLanguages : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesAreSavedInTheLocalesCodePage_data();
    void namesAreSavedInTheLocalesCodePage();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProgramFixture> m_program;
    QList<QTranslator*> m_installed;
    QByteArray m_lcAll;
};

void TestReportLanguages::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_lcAll = qgetenv("LC_ALL");
}

void TestReportLanguages::cleanup() {
    m_program.reset();
    for (QTranslator* translator : std::as_const(m_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_installed.clear();
    qputenv("LC_ALL", m_lcAll);
    m_dir.reset();
}

void TestReportLanguages::namesAreSavedInTheLocalesCodePage_data() {
    QTest::addColumn<QString>("language"); // the translation's catalogue suffix
    QTest::addColumn<bool>("finished");    // the catalogue is done: no caption may stay English
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("codePage"); // iconv's name for it
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("nameBytes");
    QTest::addColumn<QByteArray>("entryRest"); // the record line after the name
    QTest::addColumn<QString>("readBack");     // the name as the file gives it back

    QTest::newRow("Japanese") << u"ja"_s << false << "ja_JP.UTF-8"_ba << u"CP932"_s << u"button0102"_s << 75
                              << u"山田 花子"_s << QByteArray::fromHex("8e5293632089d48e71")
                              << "  -->  01 : 15  [1/2]"_ba << u"山田 花子"_s;
    QTest::newRow("Simplified Chinese")
        << u"zh_CN"_s << false << "zh_CN.UTF-8"_ba << u"CP936"_s << u"button0203"_s << 150 << u"王小明"_s
        << QByteArray::fromHex("cdf5d0a1c3f7") << "  -->  02 : 30  [2/3]"_ba << u"王小明"_s;
    QTest::newRow("Traditional Chinese")
        << u"zh_TW"_s << false << "zh_TW.UTF-8"_ba << u"CP950"_s << u"button0406"_s << 7 << u"陳美玲"_s
        << QByteArray::fromHex("b3afacfcacc2") << "  -->  00 : 07  [4/6]"_ba << u"陳美玲"_s;
    QTest::newRow("Arabic") << u"ar"_s << false << "ar_EG.UTF-8"_ba << u"CP1256"_s << u"button0507"_s << 301
                            << u"ليلى حداد"_s << QByteArray::fromHex("e1ede1ec20cdcfc7cf")
                            << "  -->  05 : 01  [5/7]"_ba << u"ليلى حداد"_s;
    QTest::newRow("German") << u"de"_s << false << "de_DE.UTF-8"_ba << u"CP1252"_s << u"button0608"_s << 59
                            << u"Jürgen Groß"_s << QByteArray::fromHex("4afc7267656e2047726fdf")
                            << "  -->  00 : 59  [6/8]"_ba << u"Jürgen Groß"_s;
    QTest::newRow("French") << u"fr"_s << true << "fr_FR.UTF-8"_ba << u"CP1252"_s << u"button0810"_s << 637
                            << u"Françoise Lefèvre"_s
                            << QByteArray::fromHex("4672616ee76f697365204c6566e8767265")
                            << "  -->  10 : 37  [8/10]"_ba << u"Françoise Lefèvre"_s;
    QTest::newRow("Spanish") << u"es"_s << false << "es_ES.UTF-8"_ba << u"CP1252"_s << u"button1012"_s << 12
                             << u"Íñigo Peña"_s << QByteArray::fromHex("cdf169676f205065f161")
                             << "  -->  00 : 12  [10/12]"_ba << u"Íñigo Peña"_s;
    QTest::newRow("Brazilian Portuguese")
        << u"pt_BR"_s << false << "pt_BR.UTF-8"_ba << u"CP1252"_s << u"button1215"_s << 1
        << u"João Conceição"_s << QByteArray::fromHex("4a6fe36f20436f6e636569e7e36f")
        << "  -->  00 : 01  [12/15]"_ba << u"João Conceição"_s;
    // Code page 1256 has no Chinese characters: each becomes "?", as the report has always done.
    QTest::newRow("Japanese name under Arabic") << u"ar"_s << false << "ar_EG.UTF-8"_ba << u"CP1256"_s
                                                << u"button0406"_s << 42 << u"山田 花子"_s << "?? ??"_ba
                                                << "  -->  00 : 42  [4/6]"_ba << u"?? ??"_s;
}

void TestReportLanguages::namesAreSavedInTheLocalesCodePage() {
    QFETCH(QString, language);
    QFETCH(bool, finished);
    QFETCH(QByteArray, locale);
    QFETCH(QString, codePage);
    QFETCH(QString, range);
    QFETCH(int, seconds);
    QFETCH(QString, name);
    QFETCH(QByteArray, nameBytes);
    QFETCH(QByteArray, entryRest);
    QFETCH(QString, readBack);

    m_installed = installTranslations({language});
    QCOMPARE(m_installed.value(1) ? m_installed.at(1)->filePath() : QString(),
             u":/i18n/lecternlamp_"_s + language + u".qm"_s);
    qputenv("LC_ALL", locale);
    m_program = std::make_unique<ProgramFixture>();
    TForm1& form = m_program->form();
    form.findChild<QRadioButton*>(range)->setChecked(true);
    form.Recordtimes->setChecked(true);
    form.StartB->click();
    m_program->seconds(seconds);

    QStringList captions;
    QStringList qtCaptions; // Qt's own texts, from Qt's catalogue for the language
    ModalScript asking;
    asking.then<InputQueryDialog>([&](InputQueryDialog* prompt) {
        captions << prompt->windowTitle() << prompt->labelText();
        auto* buttons = prompt->findChild<QDialogButtonBox*>();
        qtCaptions << buttons->button(QDialogButtonBox::Ok)->text()
                   << buttons->button(QDialogButtonBox::Cancel)->text();
        auto* field = prompt->findChild<QLineEdit*>();
        typeName(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    });
    form.StopB->click();
    QCOMPARE(asking.answered(), 1);

    // The report window is opened from the main window, and saved through its Save button.
    const QString path = m_dir->filePath(u"report.txt"_s);
    QString fileType;
    Form2->saveDialog()->setDirectory(m_dir->path());
    ModalScript saving;
    saving.then<TForm2>([&](TForm2* report) {
        captions << report->Label1->text() << report->Button1->text() << report->Button4->text()
                 << report->Button3->text() << report->Button2->text();
        report->Button4->click();
        report->Button2->click();
    });
    saving.then<SaveDialog>([&](SaveDialog* dialog) {
        fileType = dialog->findChild<QComboBox*>(u"fileTypeCombo"_s)->currentText();
        dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(path);
        // As the dialog's Save button does: SaveDialog::accept() adds the extension and asks
        // before replacing a file.
        static_cast<QDialog*>(dialog)->accept();
    });
    form.Button2->click();
    QCOMPARE(saving.answered(), 2);

    const QByteArray expected = reportHead + "  "_ba + nameBytes + entryRest + "\r\n"_ba;
    QCOMPARE(contents(path).toHex(' '), expected.toHex(' '));
    QCOMPARE(decodedByIconv(path, codePage).replace(u"\r\n"_s, u"\n"_s),
             Form2->Memo1->plainText().replace(name, readBack));

    QStringList english;
    QStringList translated;
    for (const Caption& caption : windowCaptions) {
        english << QString::fromLatin1(caption.english);
        translated << QCoreApplication::translate(caption.context, caption.english);
    }
    QCOMPARE(captions, translated);
    QCOMPARE(qtCaptions, QStringList({QCoreApplication::translate("QPlatformTheme", "OK"),
                                      QCoreApplication::translate("QPlatformTheme", "Cancel")}));
    QCOMPARE(fileType, QCoreApplication::translate("ReportWindow", "Text"));
    // A catalogue still being translated may give back English for all of these windows; once it
    // translates any of their captions, or is finished, every caption must be translated.
    if (finished || translated != english) {
        for (qsizetype i = 0; i < english.size(); ++i)
            QVERIFY2(translated.at(i) != english.at(i), qPrintable(english.at(i) + u" is left in English"_s));
    } else {
        qInfo("the %s catalogue does not translate the prompt and the report window yet",
              qPrintable(language));
    }
}

QTEST_MAIN(TestReportLanguages)
#include "tst_report_languages.moc"
