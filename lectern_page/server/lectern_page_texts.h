#pragma once

#include <QByteArray>

// The pages' words in the language the program speaks: an HTML page as the pages' folder holds it
// (in English, with lang="en"), given the language's code and direction on its <html> element and
// a data block of its words (<script type="application/json" id="texts">) before </head>, which
// lectern.js puts in place of its English ones. The block is data, never run: the pages' content
// security policy lets no inline script run, and a "<" in a translation is written as \u003c, so
// no translation can close the block.
QByteArray withPageTexts(const QByteArray& html);

// The page a device gets, with 503, when the server has no room for one more: a sentence in the
// program's language, nothing to run or load.
QByteArray lecternBusyPage();
