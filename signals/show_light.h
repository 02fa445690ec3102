#pragma once

#include <QString>

// Arms all three lamps, then lights the one the colour word names ("green", "yellow" or "red",
// compared exactly) and sounds its cue when "Play Sounds" is checked. Any other word, the empty
// one included, lights none. Reaches the lamps through the main window Form1.
void ShowLight(const QString& colourWord);
