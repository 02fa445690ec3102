/*
 * Chooses between a whole screen and a plain window for the speaker view. The two upper functions
 * work on rectangles alone; placeSpeakerView() reads the live screens and windows, hands their
 * geometry down and applies the answer. The window branch runs only when no screen besides the
 * main one is found.
 */
#include "speaker_view/speaker_view_placement.h"

#include "TimerUnit_2_1/timer_surface.h"
#include "platform/window_beside.h"
#include "speaker_view/speaker_view.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int speakerViewScreenIndex(const QVector<QRect>& screens, int mainScreen) {
    int best = -1;
    qint64 bestArea = -1;
    for (int i = 0; i < screens.size(); ++i) {
        const qint64 area = qint64(screens[i].width()) * screens[i].height();
        // Strictly greater keeps the first of equals: with the main window on 0 and 1920x1080
        // screens at 1 and 2, the answer is 1.
        if (i != mainScreen && area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

QRect besideWindow(const QRect& mainFrame, QSize size, const QRect& available, const QRect& coverable) {
    // right() and bottom() name the last pixel inside the frame, hence the + 1: a frame at x 100,
    // 400 wide, ends at 499 and the view starts at 500.
    const QRect beside[] = {
        QRect(QPoint(mainFrame.right() + 1, mainFrame.top()), size),
        QRect(QPoint(mainFrame.left() - size.width(), mainFrame.top()), size),
        QRect(QPoint(mainFrame.left(), mainFrame.bottom() + 1), size),
        QRect(QPoint(mainFrame.left(), mainFrame.top() - size.height()), size),
    };
    for (const QRect& candidate : beside) {
        if (available.contains(candidate))
            return candidate;
    }
    return leastCovering(mainFrame, size, available, coverable);
}

void placeSpeakerView(SpeakerView* view, const TimerSurface* timer) {
    const QWidget* main = timer->window();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* mainScreen = main->screen();
    QVector<QRect> areas;
    for (QScreen* screen : screens)
        areas.append(screen->geometry());
    const int index = speakerViewScreenIndex(areas, int(screens.indexOf(mainScreen)));
    if (index >= 0) {
        view->showFullScreenOn(screens[index]);
        return;
    }
    view->leaveFullScreen();
    const QRect available = mainScreen ? mainScreen->availableGeometry() : main->frameGeometry();
    // The window manager frames the view as it frames the main window.
    const QSize frame = main->frameGeometry().size() - main->geometry().size();
    // The lamps, which the view repeats, and the frame and border above and left of them.
    const QRect lamps(main->mapToGlobal(timer->lampArea().topLeft()), timer->lampArea().size());
    const QRect coverable(main->frameGeometry().topLeft(), lamps.bottomRight());
    // The search needs the outer size, so the frame is added here; resize() takes the size without
    // it, while move() places the frame's corner.
    const QRect place =
        besideWindow(main->frameGeometry(), speakerViewWindowSize + frame, available, coverable);
    view->resize(speakerViewWindowSize);
    view->move(place.topLeft());
    view->show();
}
