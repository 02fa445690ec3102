#include "app/translations.h"

#include "platform/fonts.h"
#include "platform/trace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Which way the language reads, in the words Qt asks its own catalogues: "RTL" turns the
// application right to left. The program's catalogues carry it too, so Arabic reads from the right
// where Qt's own translations are not installed.
[[maybe_unused]] const char* const readingDirection[] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
    "languages (such as Hebrew and Arabic) to get proper widget layout.");

// Whether the application draws text, and so has fonts to give the language's letters: a program
// without windows (a server's test) has none.
bool drawsText() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Loads the catalogue base ("lecternlamp_fr.qm") for language from folder, installs it and traces
// which file it took; null when there is none.
QTranslator* install(const QLocale& language, const QString& base, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(language, base, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    traceEvent(QStringLiteral("translation ") + translator->filePath());
    return translator;
}

// The catalogue's name of a language the program is translated into under another name: Chinese
// goes by its script (Hong Kong and Macao read the traditional, Singapore the simplified letters).
QLocale catalogueLanguage(const QLocale& language) {
    if (language.language() != QLocale::Chinese)
        return language;
    const bool traditional = language.script() == QLocale::TraditionalChineseScript;
    return QLocale(QLocale::Chinese, traditional ? QLocale::Taiwan : QLocale::China);
}
} // namespace

QList<QTranslator*> installTranslations(const QStringList& languages) {
    // English's forms of the counting texts ("1 row"), under every language: a translation
    // installed later is asked first and has its own.
    QList<QTranslator*> installed;
    if (drawsText())
        useFallbackFamilies({});
    if (QTranslator* english =
            install(QLocale(QLocale::English), QStringLiteral("lecternlamp"), QStringLiteral(":/i18n")))
        installed << english;
    // Each language is tried on its own, in the user's order: QTranslator::load() given the whole
    // list would pass over English, which keeps the sources' texts, and take a later language.
    for (const QString& name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            return installed;
        QLocale catalogue = catalogueLanguage(language);
        QTranslator* program = install(catalogue, QStringLiteral("lecternlamp"), QStringLiteral(":/i18n"));
        // Portuguese without a catalogue of its country's own reads Brazil's, far nearer to a reader
        // in Portugal, Angola or Mozambique than English (without this, "pt-PT" alone found no
        // catalogue while "pt-PT, pt" found Brazil's through "pt").
        if (!program && language.language() == QLocale::Portuguese) {
            catalogue = QLocale(QLocale::Portuguese, QLocale::Brazil);
            program = install(catalogue, QStringLiteral("lecternlamp"), QStringLiteral(":/i18n"));
        }
        if (!program)
            continue;
        installed << program;
        if (drawsText())
            useFallbackFamilies(languageFallbackFamilies(language));
        // Qt's own dialogs (the file and print dialogs, the message box's buttons) in the same
        // language, where the system has their translation.
        if (QTranslator* qt = install(catalogue, QStringLiteral("qtbase"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            installed << qt;
        return installed;
    }
    return installed;
}
