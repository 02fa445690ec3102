#include "platform/language_fonts.h"

#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {
template <typename T, void (*destroy)(T*)> struct Deleter {
    void operator()(T* p) const { destroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Deleter<FcFontSet, FcFontSetDestroy>>;

bool writes(FcPattern* font, const FcChar8* language) {
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, language) == FcLangEqual;
}

// Whether fontconfig knows family and one of its fonts writes language.
bool familyWrites(const QString& family, const FcChar8* language) {
    const QByteArray name = family.toUtf8();
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_LANG, nullptr);
    FontSet fonts(FcFontList(nullptr, pattern.get(), objects));
    FcObjectSetDestroy(objects);
    for (int i = 0; fonts && i < fonts->nfont; ++i)
        if (writes(fonts->fonts[i], language))
            return true;
    return false;
}
} // namespace

QStringList systemFamiliesForLanguage(const QString& language) {
    const QByteArray code = language.toUtf8();
    const auto* lang = reinterpret_cast<const FcChar8*>(code.constData());
    // Arial's look-alike is fontconfig's; the Tahoma clone is the program's own and known to Qt alone.
    if (familyWrites(resolvedFamily(QStringLiteral("Arial")), lang))
        return {};
    // Fontconfig's own order for the language: the desktop's sans-serif and its rules for the
    // language first. Only a font that writes the whole language counts.
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_LANG, lang);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    FontSet sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcChar8* family = nullptr;
        if (writes(sorted->fonts[i], lang) &&
            FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            return {QString::fromUtf8(reinterpret_cast<const char*>(family))};
    }
    return {};
}
