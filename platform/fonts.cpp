#include "platform/fonts.h"

#include "platform/language_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <optional>

namespace {
QStringList fallbacks;

// The machine's families, folded to lower case, read once: QFontDatabase::families() builds its
// list anew at each call, and every font of the layout asks for two or three families. Read again
// after the fonts change.
const QSet<QString>& machineFamilies() {
    static std::optional<QSet<QString>> families;
    static bool following = false;
    if (!following && qGuiApp) {
        following = true;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { families.reset(); });
        QObject::connect(qGuiApp, &QObject::destroyed, [] {
            families.reset();
            following = false;
        });
    }
    if (!families) {
        families.emplace();
        for (const QString& family : QFontDatabase::families())
            families->insert(family.toCaseFolded());
    }
    return *families;
}

bool hasFamily(const QString& family) {
    return machineFamilies().contains(family.toCaseFolded());
}

// Look-alikes in order of preference; the first the machine has wins.
QStringList lookAlikes(const QString& family) {
    if (family == u"Tahoma" || family == u"MS Sans Serif")
        return {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")};
    if (family == u"Arial")
        return {QStringLiteral("Arimo"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    if (family == u"Arial Black")
        return {QStringLiteral("Inter"), QStringLiteral("Roboto"), QStringLiteral("DejaVu Sans")};
    if (family == u"Comic Sans MS")
        return {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")};
    return {};
}

// The table of translations/language_fonts.tsv: a language's name (as QLocale writes its codes,
// "zh_Hant_HK") and the families chosen for it.
QHash<QString, QStringList> readChosenFamilies() {
    QHash<QString, QStringList> table;
    QFile file(QStringLiteral(":/i18n/language_fonts.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList columns = line.split(u'\t');
        QStringList families;
        for (const QString& family : columns.value(1).split(u',', Qt::SkipEmptyParts))
            families << family.trimmed();
        table.insert(columns.value(0).trimmed(), families);
    }
    return table;
}

// The families the table chooses for language, its most exact name first; empty when it has none.
QStringList chosenFamilies(const QLocale& language) {
    static const QHash<QString, QStringList> table = readChosenFamilies();
    const QString name = QLocale::languageToCode(language.language());
    const QString script = QLocale::scriptToCode(language.script());
    const QString territory = QLocale::territoryToCode(language.territory());
    const QString names[] = {name + u'_' + script + u'_' + territory, name + u'_' + script,
                             name + u'_' + territory, name};
    for (const QString& key : names) {
        const auto row = table.constFind(key);
        if (row != table.cend())
            return *row;
    }
    return {};
}
} // namespace

void registerProgramFonts() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // Only the regular face: the clone's bold face draws strokes as thin as the regular one, while
    // the regular face emboldened by the font engine looks as bold as Tahoma Bold.
    if (!hasFamily(QStringLiteral("Tahoma")))
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}

QString resolvedFamily(const QString& family) {
    // Fontconfig answers every family with some font, so "Arial" must be asked of the real list.
    if (family != u"MS Sans Serif" && hasFamily(family))
        return family;
    const QStringList candidates = lookAlikes(family);
    for (const QString& candidate : candidates)
        if (hasFamily(candidate))
            return candidate;
    return family;
}

QFont layoutFont(const QString& family, int pixelHeight, bool bold, bool underline) {
    const QString resolved = resolvedFamily(family);
    QFont font(resolved);
    font.setFamilies(QStringList{resolved} + fallbacks);
    font.setPixelSize(pixelHeight);
    if (family == u"Arial Black")
        font.setWeight(resolved == family ? QFont::Normal : QFont::Black);
    else if (bold)
        font.setBold(true);
    font.setUnderline(underline);
    return font;
}

QStringList languageFallbackFamilies(const QLocale& language) {
    QStringList wanted = chosenFamilies(language);
    if (wanted.isEmpty())
        return systemFamiliesForLanguage(QLocale::languageToCode(language.language()));
    QStringList found;
    for (const QString& family : std::as_const(wanted))
        if (hasFamily(family))
            found << family;
    return found;
}

void useFallbackFamilies(const QStringList& families) {
    // The application's own font, as the desktop gave it, before any fall-back was added: English
    // leaves the application's font alone, as the desktop may still change it.
    static std::optional<QFont> desktopFont;
    fallbacks = families;
    if (families.isEmpty()) {
        if (desktopFont)
            QGuiApplication::setFont(*desktopFont);
        return;
    }
    if (!desktopFont)
        desktopFont = QGuiApplication::font();
    QFont font = *desktopFont;
    font.setFamilies(QStringList{font.families().value(0, font.family())} + families);
    QGuiApplication::setFont(font);
}

QStringList fallbackFamilies() {
    return fallbacks;
}
