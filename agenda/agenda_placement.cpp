#include "agenda/agenda_placement.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "platform/window_beside.h"
#include "platform/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void placeAgenda(QWidget* agenda, const TimerSurface* timer) {
    const QWidget* main = timer->window();
    const QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The agenda has no frame yet: the window manager frames it as it framed the main window.
    const QMargins frame = windowFrame(main);
    const QRect mainFrame = main->geometry().marginsAdded(frame);
    const QRect lamps(main->mapToGlobal(timer->lampArea().topLeft()), timer->lampArea().size());
    const QRect coverable(mainFrame.topLeft(), lamps.bottomRight());
    const QSize minimum = agenda->minimumSizeHint().expandedTo(agenda->minimumSize()).grownBy(frame);
    const QRect outer = placeBeside(mainFrame, agenda->size().grownBy(frame), minimum,
                                    screen->availableGeometry(), coverable);
    // The client's place, given as such, as the centring does: the frame Qt knows of a window not
    // yet shown is none.
    agenda->setGeometry(outer.marginsRemoved(frame));
}
