/*
 * Chooses the ANSI code page that goes with a locale name. languageOf() splits the name into
 * language, territory and modifier; codePageForLocale() first tries the cases where the territory
 * or modifier matters, then a table by language alone.
 */
#include "platform/ansi_codec.h"

#include <QHash>
#include <QStringList>

namespace {
// The language code of a locale name: "pt" of "pt_BR.UTF-8@euro"; the modifier goes to modifier.
QString languageOf(QStringView localeName, QString& territory, QString& modifier) {
    // Cut from the end backwards: "sr_RS.UTF-8@latin" gives up "latin", then drops "UTF-8", then
    // gives up "RS" and leaves "sr". A part that is missing leaves its output parameter as it was.
    QStringView name = localeName;
    const qsizetype at = name.indexOf(u'@');
    if (at >= 0) {
        modifier = name.mid(at + 1).toString().toLower();
        name = name.left(at);
    }
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name = name.left(dot);
    const qsizetype underscore = name.indexOf(u'_');
    if (underscore >= 0) {
        territory = name.mid(underscore + 1).toString().toUpper();
        name = name.left(underscore);
    }
    return name.toString().toLower();
}
} // namespace

AnsiCodec::AnsiCodec(int codePage)
    : m_codePage(codePage) {}

int AnsiCodec::codePageForLocale(QStringView localeName) {
    // Filled once, on the first call, and shared by later ones.
    static const QHash<QString, int> byLanguage = [] {
        QHash<QString, int> table;
        const auto add = [&table](int codePage, const QStringList& languages) {
            for (const QString& language : languages)
                table.insert(language, codePage);
        };
        add(1250, {QStringLiteral("cs"), QStringLiteral("hu"), QStringLiteral("pl"), QStringLiteral("ro"),
                   QStringLiteral("sk"), QStringLiteral("sl"), QStringLiteral("hr"), QStringLiteral("bs"),
                   QStringLiteral("sq")});
        add(1251, {QStringLiteral("ru"), QStringLiteral("uk"), QStringLiteral("be"), QStringLiteral("bg"),
                   QStringLiteral("mk"), QStringLiteral("sr"), QStringLiteral("kk"), QStringLiteral("ky"),
                   QStringLiteral("tt"), QStringLiteral("mn"), QStringLiteral("tg")});
        add(1253, {QStringLiteral("el")});
        add(1254, {QStringLiteral("tr"), QStringLiteral("az"), QStringLiteral("uz")});
        add(1255, {QStringLiteral("he"), QStringLiteral("iw"), QStringLiteral("yi")});
        add(1256, {QStringLiteral("ar"), QStringLiteral("fa"), QStringLiteral("ur")});
        add(1257, {QStringLiteral("et"), QStringLiteral("lv"), QStringLiteral("lt")});
        add(1258, {QStringLiteral("vi")});
        add(874, {QStringLiteral("th")});
        add(932, {QStringLiteral("ja")});
        add(936, {QStringLiteral("zh")});
        add(949, {QStringLiteral("ko")});
        return table;
    }();

    QString territory;
    QString modifier;
    const QString language = languageOf(localeName, territory, modifier);
    // The exceptions must come before the table, which knows only the language: "sr_RS@latin"
    // gives 1250, plain "sr_RS" 1251.
    if (language == u"sr" && modifier == u"latin")
        return 1250;
    // "uz_UZ@cyrillic" gives 1251, where the table alone would say 1254.
    if ((language == u"az" || language == u"uz") && modifier == u"cyrillic")
        return 1251;
    // "zh_TW" gives 950; "zh_CN" and a bare "zh" fall through to 936.
    if (language == u"zh" && (territory == u"TW" || territory == u"HK" || territory == u"MO"))
        return 950;
    // A language not in the table, such as "de", gets 1252, as do "C" and an empty name.
    return byLanguage.value(language, 1252);
}
