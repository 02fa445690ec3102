#pragma once

class QObject;

// Deletes object once control is back in the event loop, and after that gives the heap it freed back
// to the system. A dialog opened now and then (the file dialog with its folder model and icons, the
// print dialog with the print system's lists) frees megabytes when it goes, which malloc would
// otherwise keep for the process until it exits.
void deleteAndGiveBackMemory(QObject* object);

// Gives back what closed windows leave behind: Qt's cache of drawn pixmaps, where the icons a
// dialog made for itself stay until the cache is full although no later window asks for them, and
// the free heap of every malloc arena, where the C library can (glibc). The open windows draw
// what they had cached again at their next paint.
void giveBackFreeHeap();

// giveBackFreeHeap() once control is back in the event loop.
void giveBackFreeHeapLater();
