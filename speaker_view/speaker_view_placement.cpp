#include "speaker_view/speaker_view_placement.h"

#include "speaker_view/speaker_view.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int speakerViewScreenIndex(const QVector<QRect>& screens, int mainScreen) {
    int best = -1;
    qint64 bestArea = -1;
    for (int i = 0; i < screens.size(); ++i) {
        const qint64 area = qint64(screens[i].width()) * screens[i].height();
        if (i != mainScreen && area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

QRect besideWindow(const QRect& mainFrame, QSize size, const QRect& available) {
    const QRect candidates[] = {
        QRect(QPoint(mainFrame.right() + 1, mainFrame.top()), size),
        QRect(QPoint(mainFrame.left() - size.width(), mainFrame.top()), size),
        QRect(QPoint(mainFrame.left(), mainFrame.bottom() + 1), size),
        QRect(QPoint(mainFrame.left(), mainFrame.top() - size.height()), size),
    };
    QRect place = candidates[0];
    for (const QRect& candidate : candidates) {
        if (available.contains(candidate)) {
            place = candidate;
            break;
        }
    }
    // Nothing fits beside it: over the main window's right edge, kept on the screen.
    place.moveRight(qMin(place.right(), available.right()));
    place.moveBottom(qMin(place.bottom(), available.bottom()));
    place.moveLeft(qMax(place.left(), available.left()));
    place.moveTop(qMax(place.top(), available.top()));
    return place;
}

void placeSpeakerView(SpeakerView* view, const QWidget* main) {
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
    const QRect place = besideWindow(main->frameGeometry(), speakerViewWindowSize + frame, available);
    view->resize(speakerViewWindowSize);
    view->move(place.topLeft());
    view->show();
}
