#pragma once

#include <QRect>
#include <QVector>

// The main window's controls as laid out at the design size: name, kind, parent, place, caption.
struct DesignControl {
    const char* name;
    const char* kind;
    const char* parent;
    QRect geometry;
    const char* caption;
};

const QVector<DesignControl>& designControls();
