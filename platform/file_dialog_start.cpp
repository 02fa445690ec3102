#include "platform/file_dialog_start.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
// The folder the run's first file dialog starts in; empty where Qt's own choice stands.
QString firstFolder() {
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    return QString();
#endif
}
} // namespace

void startFileDialog(QFileDialog& dialog) {
    // Qt remembers the last folder for the whole run, in every file dialog, from the first one
    // made: only the first finds nothing remembered.
    static bool first = true;
    if (!first)
        return;
    first = false;
    const QString folder = firstFolder();
    if (!folder.isEmpty() && QDir(folder).exists())
        dialog.setDirectory(folder);
}
