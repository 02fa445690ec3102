#include "app/translations.h"

#include "platform/trace.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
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
} // namespace

QList<QTranslator*> installTranslations(const QStringList& languages) {
    // Each language is tried on its own, in the user's order: QTranslator::load() given the whole
    // list would pass over English, which has no catalogue, and take a later language instead.
    for (const QString& name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            return {};
        QTranslator* program = install(language, QStringLiteral("lecternlamp"), QStringLiteral(":/i18n"));
        if (!program)
            continue;
        // Qt's own dialogs (the file and print dialogs, the message box's buttons) in the same
        // language, where the system has their translation.
        if (QTranslator* qt = install(language, QStringLiteral("qtbase"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return {program, qt};
        return {program};
    }
    return {};
}
