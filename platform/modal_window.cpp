/*
 * Picks the owner's screen, then centres the window there.
 */
#include "platform/modal_window.h"

#include "platform/owner_screen.h"
#include "platform/window_placement.h"

#include <QShowEvent>
#include <QWidget>

void placeModalWindow(QWidget* window, const QShowEvent* event) {
    // The screen is looked up at each show, following a moved owner.
    if (!event->spontaneous())
        centreOnScreen(window, ownerScreen(window));
}
