#include "app/program.h"

#include "About/taboutbox.h"
#include "TimerUnit_2_1/overtime_signal.h"
#include "TimerUnit_2_1/tform1.h"
#include "TimerUnit_2_1/timer_surface.h"
#include "agenda/agenda_switch.h"
#include "app/clock_panel_menu.h"
#include "app/keymap.h"
#include "lectern_page/lectern_page_switch.h"
#include "platform/fonts.h"
#include "platform/no_settings.h"
#include "platform/window_placement.h"
#include "report/tform2.h"
#include "speaker_message/speaker_message_switch.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_switch.h"
#include "spoken_signal/spoken_signal_switch.h"

#include <QAction>
#include <QGuiApplication>

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Lecternlamp"));
    QGuiApplication::setDesktopFileName(QStringLiteral(LECTERNLAMP_APP_ID));
}

Program::Program() {
    keepNothingBetweenRuns();
    registerProgramFonts();
    m_mainWindow = std::make_unique<TForm1>();
    AboutBox.makeWith([owner = m_mainWindow.get()] { return new TAboutBox(owner); });
    Form2.makeWith([owner = m_mainWindow.get()] { return new TForm2(owner); });
    // The features are children of the surface: they go with it, before the controls it watches.
    TimerSurface* surface = m_mainWindow->surface();
    auto* overtime = new OvertimeSignal(surface);
    auto* speakerView = new SpeakerViewSwitch(surface, overtime);
    auto* lecternPage = new LecternPageSwitch(surface);
    lecternPage->followOvertime(overtime);
    auto* agenda = new AgendaSwitch(surface, overtime);
    auto* message = new SpeakerMessageSwitch(surface);
    auto* spokenSignal = makeSpokenSignal(surface);
    auto* keymap = new Keymap(surface, speakerView, lecternPage, agenda, message, spokenSignal);
    new ClockPanelMenu(surface, keymap, speakerView, spokenSignal);
    // "Own message…" on the speaker view asks over the view, where the timer is looking.
    QObject::connect(speakerView, &SpeakerViewSwitch::ownMessageRequested, message,
                     [message, speakerView] { message->ask(speakerView->view()); });
    // A button's F8 or clock correction by HTTP does what the key does, through the keymap's action.
    QObject::connect(lecternPage, &LecternPageSwitch::programKeyRequested, keymap,
                     [keymap](ProgramKey function) { keymap->action(function)->trigger(); });
}

Program::~Program() {
    Form2.forget();
    AboutBox.forget();
    m_mainWindow.reset();
}

void Program::showMainWindow() {
    centreOnScreen(m_mainWindow.get(), QGuiApplication::primaryScreen());
    m_mainWindow->show();
}
