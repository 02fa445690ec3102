// Writes the program's four sound cues as WAVE files into the folder given on the command line.

#include "cue_synth.h"
#include "wave_file.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    for (const CueSound& cue : allCues()) {
        const std::string path = std::string(argv[1]) + "/" + cue.fileName;
        if (!writeWaveFile(path, cue.sampleRate, cue.samples)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
