/*
 * Defines the server's log category, quiet below warnings until a rule enables more.
 */
#include "lectern_page/server/lectern_log.h"

Q_LOGGING_CATEGORY(lcLectern, "lecternlamp.lectern", QtWarningMsg)
