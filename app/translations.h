#pragma once

// Installs the program's translation and Qt's own for the first of the user's languages
// (QLocale::system().uiLanguages(), which follows LANGUAGE and LANG) that the program is
// translated into. English, or a language without a translation before any that has one, keeps
// the program's own English texts. Call after the application object is made and before any
// window; nothing is stored.
void installTranslations();
