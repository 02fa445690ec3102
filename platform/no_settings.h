#pragma once

// Keeps the run from writing anything between runs: Qt's colour and file dialogs would otherwise
// store their custom colours and recent folders in a settings file of the user's. What they
// remember lives in memory for the run only.
void keepNothingBetweenRuns();
