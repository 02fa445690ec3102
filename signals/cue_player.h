#pragma once

#include <QString>

// Plays the program's named sound cues ("1k", "2k", "klaxon", "applause") in the background:
// play() returns at once, one cue sounds at a time and the newest cuts off the one still playing.
// What playing achieves is never reported. Tests install a recording player.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    virtual void play(const QString& name) = 0;

    // The installed player; a silent one until the program installs its own.
    static CuePlayer& current();
    // Installs a player (nullptr brings back the silent one); the caller keeps ownership.
    static void install(CuePlayer* player);
};

// Starts a cue on the installed player.
void playCue(const QString& name);
