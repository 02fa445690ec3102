/*
 * Builds the QApplication on the first call and never deletes it.
 */
#include "fuzz_app.h"

#include "platform/no_settings.h"

#include <QApplication>

void ensureFuzzApplication() {
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to these, so they are static.
    static int argc = 1;
    static char name[] = "lecternlamp-fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    keepNothingBetweenRuns();
}
