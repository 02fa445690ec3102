#pragma once

class QFileDialog;

// Where a file dialog of the program starts. Qt starts each file dialog in the folder the last one
// of the run was left in, and the run's first in the working folder. On Windows the working folder
// of the installed program is its folder under Program Files, where a standard user cannot write:
// there the run's first file dialog starts in the user's Documents folder instead. Every later
// dialog starts as Qt starts it, and a window that remembers a folder of its own still puts its
// dialog there afterwards. Nothing of it is kept between runs.
//
// Call it for every file dialog the program makes, as soon as it is made: before a folder it
// remembers and before a file name it proposes, so that a bare name lands in the folder shown.
void startFileDialog(QFileDialog& dialog);
