#include "platform/running_mark.h"

#include <windows.h>

// The handles are never closed: Windows closes them when the process ends, whichever way it ends.
// The "Global\" one may be refused (another user's program made it first, with rights of its own);
// it is there then all the same, and the session's own still marks this run.
void markRunning() {
    CreateMutexW(nullptr, FALSE, L"" LECTERNLAMP_RUNNING_MUTEX);
    CreateMutexW(nullptr, FALSE, L"Global\\" LECTERNLAMP_RUNNING_MUTEX);
}
