#pragma once

#include <QString>

class LecternService;

// The lectern page's server, or why there is none.
struct LoadedLecternService {
    LecternService* service = nullptr;
    QString error;
};

// Loads the lectern page's plugin the first time it is asked for, from plugins/ beside the program
// (or beside the folder it is in, as the tests are), else from where it is installed beside the
// program, else from where the build said it would be installed; later calls
// give the same server. The plugin stays loaded until the program ends.
LoadedLecternService loadLecternService();
