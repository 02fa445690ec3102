// Lecternlamp: a speech timer for speaking-club meetings.

#include "app/program.h"
#include "app/translations.h"
#include "platform/desktop_platform.h"
#include "platform/qt_scaling_off.h"
#include "platform/running_mark.h"
#include "signals/audio_cue_player.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    // First of all, so that a setup started now finds the program running.
    markRunning();
    // The main window is laid out in pixels and never scaled to the screen's resolution; the
    // about and report windows scale themselves by the screen's logical resolution.
    QtScalingOff qtScalingOff;
    DesktopPlatform desktopPlatform;
    QApplication app(argc, argv);
    qtScalingOff.restoreUserSettings();
    desktopPlatform.restoreUserSetting();
    nameApplication();
    installTranslations(QLocale::system().uiLanguages());
    AudioCuePlayer cuePlayer;
    CuePlayer::install(&cuePlayer);

    Program program;
    program.showMainWindow();
    return QApplication::exec();
}
