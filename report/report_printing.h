#pragma once

#include "platform/error_box.h"

#include <QFont>

class Memo;
class QPagedPaintDevice;

// The font the report goes to paper in: the memo's, at the size of the 96-dpi layout, whatever
// the screen's resolution scaled it to.
QFont reportPrintFont(const Memo& memo);

// Prints the memo's lines through the line printer on device: reportPrintFont and the memo's text colour,
// each line followed by a line break. An empty memo gives one empty page. Returns the error when
// the device fails.
[[nodiscard]] ErrorMessage printReport(QPagedPaintDevice& device, const Memo& memo);
