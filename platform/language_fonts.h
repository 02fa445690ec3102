#pragma once

#include <QString>
#include <QStringList>

// The families of the machine that write language (fontconfig's name of it, such as "ko"), most
// suitable first, unless the families the window is laid out in write it already: then none.
// Empty on a system that links fonts itself for letters a font lacks (Windows).
QStringList systemFamiliesForLanguage(const QString& language);
