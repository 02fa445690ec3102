#include "lectern_page/lectern_plugin_loader.h"

#include "lectern_page/lectern_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

// The plugin's file as CMake names a module on each system (lectern_page/server/CMakeLists.txt).
QString pluginName() {
#ifdef Q_OS_WIN
    return QStringLiteral("lectern.dll");
#else
    return QStringLiteral("lectern.so");
#endif
}

// Where an installed copy keeps the plugin: beside the program on Windows (the setup and the zip),
// the package's library folder elsewhere.
QString installedDir() {
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
#else
    return QStringLiteral(LECTERNLAMP_PLUGIN_DIR);
#endif
}

QString pluginFile() {
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString name = pluginName();
    const QStringList dirs{appDir + QStringLiteral("/plugins"), appDir + QStringLiteral("/../plugins"),
                           appDir + QStringLiteral("/" LECTERNLAMP_PLUGIN_FROM_BIN),
                           QStringLiteral(LECTERNLAMP_PLUGIN_DIR)};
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
    QPluginLoader loader(file);
    loaded.service = qobject_cast<LecternService*>(loader.instance());
    loaded.error = loaded.service ? QString()
                                  : QCoreApplication::translate("LecternPage",
                                                                "The lectern page could not be loaded: %1")
                                        .arg(loader.errorString());
    return loaded;
}
