#include "platform/running_mark.h"

// A package manager replaces a running program's files without harm here: nothing to mark.
void markRunning() {}
