#pragma once

#include <QtGlobal>

// Keeps the run from writing anything between runs: Qt's colour and file dialogs would otherwise
// store their custom colours and recent folders in a settings file of the user's. What they
// remember lives in memory for the run only.
void keepNothingBetweenRuns();

#ifdef Q_OS_WIN
// What Qt's dialogs store in the registry is put back as it was at start when the program ends
// (called by keepNothingBetweenRuns).
void putBackSharedSettingsAtExit();
#endif
