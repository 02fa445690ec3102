#pragma once

#include <QColor>

// The colour of the desktop's button faces: the windows and the panels without a colour of
// their own wear it.
QColor buttonFaceColor();
