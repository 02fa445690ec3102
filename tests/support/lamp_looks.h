#pragma once

#include "TimerUnit_2_1/tform1.h"

#include <QTest>

// The three lamps' looks as one word each, green/yellow/red: "armed/lit/armed".
inline QString lampLooks(TForm1& form) {
    return lampLookName(form.Shape1->look()) + u'/' + lampLookName(form.Shape2->look()) + u'/' +
           lampLookName(form.Shape3->look());
}

// A right click on a control, as the window system delivers it.
inline void rightClick(QWidget* target, QPoint pos) {
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, target->mapTo(window, pos));
}
