#pragma once

#include <QFont>
#include <QString>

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
