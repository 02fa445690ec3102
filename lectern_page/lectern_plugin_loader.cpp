/*
 * Finds the server's plugin among a few folders, loads it and hands out its root object as a
 * LecternService. The result is kept in a static, so the callers share one server; when there is
 * none, the error says whether the file was missing or would not load.
 */
#include "lectern_page/lectern_plugin_loader.h"

#include "lectern_page/lectern_service.h"
#include "platform/plugin_place.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

// The plugin's file as CMake names a module on each system (lectern_page/server/CMakeLists.txt).
QString pluginName() {
    return pluginFileName(QStringLiteral("lectern"));
}

QString installedDir() {
    return installedPluginDir(QStringLiteral(LECTERNLAMP_PLUGIN_DIR));
}

QString pluginFile() {
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString name = pluginName();
    const QStringList dirs{appDir + QStringLiteral("/plugins"), appDir + QStringLiteral("/../plugins"),
                           appDir + QStringLiteral("/" LECTERNLAMP_PLUGIN_FROM_BIN),
                           QStringLiteral(LECTERNLAMP_PLUGIN_DIR)};
    // The first folder that holds the file wins, so a copy beside the program goes before an
    // installed one. The canonical path resolves the ".." parts and links.
    for (const QString& dir : dirs) {
        const QFileInfo file(QDir(dir), name);
        if (file.exists())
            return file.canonicalFilePath();
    }
    return {};
}

} // namespace

LoadedLecternService loadLecternService() {
    static LoadedLecternService loaded;
    // Only a success is final: after a failure the next call searches and loads again.
    if (loaded.service)
        return loaded;
    const QString file = pluginFile();
    if (file.isEmpty()) {
        loaded.error =
            QCoreApplication::translate("LecternPage", "The lectern page is not installed with this copy of "
                                                       "Lecternlamp (%1 was not found in %2).")
                .arg(pluginName(), installedDir());
        return loaded;
    }
    // The loader may go out of scope here: its destructor does not unload the plugin, so the
    // service stays valid.
    QPluginLoader loader(file);
    loaded.service = qobject_cast<LecternService*>(loader.instance());
    loaded.error = loaded.service ? QString()
                                  : QCoreApplication::translate("LecternPage",
                                                                "The lectern page could not be loaded: %1")
                                        .arg(loader.errorString());
    return loaded;
}
