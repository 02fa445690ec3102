#pragma once

// Makes the application object a fuzz target of widgets needs, on Qt's offscreen platform, once.
void ensureFuzzApplication();
