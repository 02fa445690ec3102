// Lecternlamp: a speech timer for speaking-club meetings.

#include "About/taboutbox.h"
#include "TimerUnit_2_1/tform1.h"
#include "platform/fonts.h"
#include "platform/no_settings.h"
#include "platform/qt_scaling_off.h"
#include "platform/window_placement.h"
#include "report/tform2.h"
#include "signals/audio_cue_player.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The main window is laid out in pixels and never scaled to the screen's resolution; the
    // about and report windows scale themselves by the screen's logical resolution.
    QtScalingOff qtScalingOff;
    QApplication app(argc, argv);
    qtScalingOff.restoreUserSettings();
    QApplication::setApplicationName(QStringLiteral("Lecternlamp"));
    QGuiApplication::setDesktopFileName(QStringLiteral(LECTERNLAMP_APP_ID));
    keepNothingBetweenRuns();
    registerProgramFonts();
    AudioCuePlayer cuePlayer;
    CuePlayer::install(&cuePlayer);

    // The main window first, so that it becomes the application's main window; then the about
    // and report windows, hidden until they are shown modally. They belong to the main window:
    // they open on its screen, and the window system keeps them above it (transient for it).
    TForm1 form1;
    AboutBox = new TAboutBox(&form1);
    Form2 = new TForm2(&form1);

    centreOnScreen(&form1, QGuiApplication::primaryScreen());
    form1.show();
    const int result = QApplication::exec();
    delete Form2;
    delete AboutBox;
    return result;
}
