#pragma once

// Marks the program as running for as long as it runs. On Windows it holds two named mutexes,
// the session's own and the "Global\" one, that its setup and uninstaller look for: they must not
// replace or remove files that Windows keeps locked while the program runs. Elsewhere nothing.
void markRunning();
