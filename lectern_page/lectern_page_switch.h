#pragma once

#include "keys/program_keys.h"
#include "lectern_page/lectern_plugin_loader.h"

#include <QObject>

#include <functional>

class LecternPageWindow;
class OvertimeSignal;
class TimerSurface;

// Shares the timer on the room's network while the lectern page's window is open: F6 on any of the
// program's windows (or the clock panel's menu) opens the window and starts the server, with new
// secrets; closing the window or "Stop sharing" closes every connection and stops listening, and so
// does the end of the main window. While sharing, the pages get the timer's state in the same
// event as each change, and the control page's commands take the path of F1 to F4: like those
// keys, they run nothing while a modal window of the program waits for an answer (the sender is
// told "busy"), though the message to the speaker still goes. Nothing listens before the first
// opening.
class LecternPageSwitch : public QObject {
    Q_OBJECT
public:
    // The server is loaded by `load` at the first opening (the tests give one of their own).
    explicit LecternPageSwitch(TimerSurface* timer,
                               std::function<LoadedLecternService()> load = loadLecternService);

    // The pages flash for overtime as `overtime` says.
    void followOvertime(OvertimeSignal* overtime);
    ~LecternPageSwitch() override;

    // The first port tried, and how many from it.
    static constexpr quint16 defaultPort = 8457;
    static constexpr int portsToTry = 20;

    // Where the server comes from at the next opening.
    void setServiceLoader(std::function<LoadedLecternService()> load) { m_load = std::move(load); }

    // The window, or nullptr before its first opening.
    LecternPageWindow* window() const { return m_window; }
    bool isOpen() const;

    void open();
    void close();

signals:
    // A button asked by HTTP for one of the program's keys that are no command of the timer (F8,
    // Ctrl+Up, Ctrl+Down): the program (app/) runs the keymap's action for it.
    void programKeyRequested(ProgramKey function);

private:
    void stopSharing();
    void publishSoon();
    void publish();

    TimerSurface* m_timer;
    std::function<LoadedLecternService()> m_load;
    LecternService* m_service = nullptr;
    LecternPageWindow* m_window = nullptr;
    OvertimeSignal* m_overtime = nullptr;
    bool m_publishPending = false;
};
