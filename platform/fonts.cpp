#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <optional>

namespace {
QStringList fallbacks;

bool hasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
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
    QStringList wanted;
    switch (language.language()) {
    case QLocale::Japanese:
        wanted = {QStringLiteral("Noto Sans CJK JP")};
        break;
    case QLocale::Chinese:
        // The same letters have the shapes each region teaches.
        if (language.script() == QLocale::SimplifiedChineseScript)
            wanted = {QStringLiteral("Noto Sans CJK SC")};
        else if (language.territory() == QLocale::HongKong || language.territory() == QLocale::Macao)
            wanted = {QStringLiteral("Noto Sans CJK HK"), QStringLiteral("Noto Sans CJK TC")};
        else
            wanted = {QStringLiteral("Noto Sans CJK TC")};
        break;
    case QLocale::Arabic:
        wanted = {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Naskh Arabic UI")};
        break;
    default:
        break;
    }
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
