#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>

// Registers the free look-alikes the program uses where the machine lacks a family it was laid out
// with: the Tahoma clone that Debian's fonts-wine ships outside fontconfig's folders. Call once
// after the application object exists.
void registerProgramFonts();

// The family actually used for one the layout names: the family itself where the machine has it,
// otherwise its metric-compatible or look-alike free font.
QString resolvedFamily(const QString& family);

// A font of the layout: family, character height in pixels (without internal leading) and style.
// Arial Black falls back to the black weight of its look-alike.
QFont layoutFont(const QString& family, int pixelHeight, bool bold = false, bool underline = false);

// The families that draw the letters of language which the layout's families lack, only those the
// machine has: the row of translations/language_fonts.tsv that names the language (the letter
// shapes its readers learnt), otherwise the family the system gives the language's letters. Empty
// for the languages the layout's families write.
QStringList languageFallbackFamilies(const QLocale& language);

// Makes families the fall-back of every font the windows draw with, after each font's own family:
// layoutFont()'s from now on and the application's font. An empty list goes back to the fonts'
// own families alone.
void useFallbackFamilies(const QStringList& families);

// The fall-back families in use.
QStringList fallbackFamilies();
