#include "platform/release_memory.h"

#include <QCoreApplication>
#include <QObject>
#include <QPixmapCache>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void giveBackFreeHeap() {
    QPixmapCache::clear();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void deleteAndGiveBackMemory(QObject* object) {
    // The object's children and private parts are freed after destroyed() is emitted: the heap
    // is given back from the event loop, once the deletion is over.
    QObject::connect(object, &QObject::destroyed, [] { giveBackFreeHeapLater(); });
    object->deleteLater();
}

void giveBackFreeHeapLater() {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &giveBackFreeHeap, Qt::QueuedConnection);
}
