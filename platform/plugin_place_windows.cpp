/*
 * Builds plugin file names and their folder, ignoring the caller's library folder.
 */
#include "platform/plugin_place.h"

#include <QCoreApplication>
#include <QDir>

QString pluginFileName(const QString& name) {
    return name + QStringLiteral(".dll");
}

QString installedPluginDir(const QString&) {
    // Needs the application object: applicationDirPath() is empty before it exists.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
}
