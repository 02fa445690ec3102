#pragma once

#include "platform/error_box.h"

class Memo;
class QPagedPaintDevice;

// Prints the memo's lines through the line printer on device: the memo's font and text colour,
// each line followed by a line break. An empty memo gives one empty page. Returns the error when
// the device fails.
[[nodiscard]] ErrorMessage printReport(QPagedPaintDevice& device, const Memo& memo);
