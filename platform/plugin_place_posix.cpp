/*
 * Adds the module suffix, and hands back the caller's library folder unchanged.
 */
#include "platform/plugin_place.h"

QString pluginFileName(const QString& name) {
    return name + QStringLiteral(".so");
}

QString installedPluginDir(const QString& libraryDir) {
    return libraryDir;
}
