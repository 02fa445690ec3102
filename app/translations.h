#pragma once

#include <QList>
#include <QStringList>

class QTranslator;

// Installs the program's translation and Qt's own for the first of languages (named as
// QLocale::uiLanguages() names them, the user's preferred first: QLocale::system().uiLanguages()
// follows LANGUAGE and LANG) that the program is translated into. English, or English before any
// translated language, keeps the program's own English texts, with the English forms of the texts
// that count. Call after the application object is made and before any window; nothing is stored.
// Returns the translators installed, English's counting forms first, then the program's and Qt's
// for the language; the application object owns them.
QList<QTranslator*> installTranslations(const QStringList& languages);
