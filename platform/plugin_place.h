#pragma once

#include <QString>

// Where the program's plugins are on each system (plugin_place_posix.cpp,
// plugin_place_windows.cpp).

// The file of the plugin module `name` as CMake names a module on this system: "lectern.so",
// "lectern.dll".
QString pluginFileName(const QString& name);

// Where an installed copy keeps its plugins: beside the program on Windows (the setup and the
// zip), libraryDir, the package's library folder, elsewhere.
QString installedPluginDir(const QString& libraryDir);
