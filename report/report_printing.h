#pragma once

class Memo;
class QPagedPaintDevice;

// Prints the memo's lines through the line printer on device: the memo's font and text colour,
// each line followed by a line break. An empty memo gives one empty page. Throws ProgramError when
// the device fails.
void printReport(QPagedPaintDevice& device, const Memo& memo);
