#pragma once

class QObject;

// Deletes object once control is back in the event loop, and after that gives the heap it freed back
// to the system. A dialog opened now and then (the file dialog with its folder model and icons, the
// print dialog with the print system's lists) frees megabytes when it goes, which malloc would
// otherwise keep for the process until it exits.
void deleteAndGiveBackMemory(QObject* object);

// Returns the free heap of every malloc arena to the system, where the C library can (glibc).
void giveBackFreeHeap();
