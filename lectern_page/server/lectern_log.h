#pragma once

#include <QLoggingCategory>

// The server's starts, stops and refusals (never a path or a key):
// QT_LOGGING_RULES="lecternlamp.lectern=true".
Q_DECLARE_LOGGING_CATEGORY(lcLectern)
