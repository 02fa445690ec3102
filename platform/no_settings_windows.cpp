#include "platform/no_settings.h"

#include <QCoreApplication>
#include <QSettings>

#include <windows.h>

// On Windows Qt's dialogs keep what they remember in the registry, under the key all Qt programs
// share (HKEY_CURRENT_USER\Software\QtProject), where no settings path reaches. What is there at
// start is kept and put back as it was when the program ends, the key removed if there was none.
namespace {
const wchar_t sharedKey[] = L"Software\\QtProject";
const QString sharedOrganisation = QStringLiteral("QtProject");

bool sharedKeyExists() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, sharedKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

struct SharedSettings {
    bool keyExisted = false;
    QVariantMap values;
};

SharedSettings& atStart() {
    static SharedSettings settings;
    return settings;
}

void putBackSharedSettings() {
    const SharedSettings& start = atStart();
    if (!start.keyExisted) {
        RegDeleteTreeW(HKEY_CURRENT_USER, sharedKey);
        RegDeleteKeyW(HKEY_CURRENT_USER, sharedKey);
        return;
    }
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, sharedOrganisation);
    settings.clear();
    for (auto it = start.values.cbegin(); it != start.values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}
} // namespace

void putBackSharedSettingsAtExit() {
    SharedSettings& start = atStart();
    start.keyExisted = sharedKeyExists();
    if (start.keyExisted) {
        const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, sharedOrganisation);
        for (const QString& key : settings.allKeys())
            start.values.insert(key, settings.value(key));
    }
    qAddPostRoutine(putBackSharedSettings);
}
