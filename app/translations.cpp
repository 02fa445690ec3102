#include "app/translations.h"

#include "platform/trace.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Loads the catalogue base ("lecternlamp_fr.qm") for language from folder and installs it, and
// traces which file it took; false when there is none.
bool install(const QLocale& language, const QString& base, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(language, base, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    traceEvent(QStringLiteral("translation ") + translator->filePath());
    return true;
}
} // namespace

void installTranslations() {
    // Each language is tried on its own, in the user's order: QTranslator::load() given the whole
    // list would pass over English, which has no catalogue, and take a later language instead.
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            return;
        if (!install(language, QStringLiteral("lecternlamp"), QStringLiteral(":/i18n")))
            continue;
        // Qt's own dialogs (the file and print dialogs, the message box's buttons) in the same
        // language, where the system has their translation.
        install(language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    }
}
