#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Text in the legacy Windows code page of the user's locale (the "ANSI" code page), as the saved
// and printed report use it. The code page follows the language of the locale that governs
// character types: the first of LC_ALL, LC_CTYPE and LANG that is set and not empty.
//
//   Code page  Languages (ISO 639 code of the locale name)
//   1250       Central European: cs, hu, pl, ro, sk, sl, hr, bs, sq, and sr@latin
//   1251       Cyrillic: ru, uk, be, bg, mk, sr, kk, ky, tt, mn, tg, and az@cyrillic, uz@cyrillic
//   1253       Greek: el
//   1254       Turkish: tr, az, uz
//   1255       Hebrew: he (also the old code iw), yi
//   1256       Arabic script: ar, fa, ur
//   1257       Baltic: et, lv, lt
//   1258       Vietnamese: vi
//   874        Thai: th
//   932        Japanese: ja
//   936        Simplified Chinese: zh, other than the territories below
//   949        Korean: ko
//   950        Traditional Chinese: zh_TW, zh_HK, zh_MO
//   1252       every other language, English and the Western European ones included, and the
//              C and POSIX locales
//
// On Windows the code page is the system's own (GetACP, what Windows calls the ANSI code page) and
// conversion is Windows' own, with its best-fit look-alikes; "?" for the rest, one per character.
//
// On Linux conversion runs through glibc's iconv with transliteration: a character the code page lacks
// becomes its look-alike where iconv knows one ("ő" becomes "o", "œ" becomes "oe" in 1250) and
// "?" otherwise, one "?" per character; a lone surrogate becomes "?" as well.
class AnsiCodec {
public:
    explicit AnsiCodec(int codePage);

    // The code page of the user's locale, read from the environment as described above (Windows'
    // own on Windows).
    static AnsiCodec system();
    // The code page for a locale name such as "de_DE.UTF-8" or "sr_RS@latin".
    static int codePageForLocale(QStringView localeName);

    int codePage() const { return m_codePage; }
    QByteArray encode(QStringView text) const;
    // The bytes read back as text; a byte the code page leaves undefined reads as "?".
    QString decode(const QByteArray& bytes) const;

private:
    int m_codePage;
};
