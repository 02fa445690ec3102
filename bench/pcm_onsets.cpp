// bench_pcm_onsets: reads a live recording of the null sink's monitor (raw signed 16-bit mono
// samples, as parec writes them) from standard input, notes the CLOCK_MONOTONIC time at which each
// piece arrives, and prints a line for every sound that starts after a stretch of silence:
//   "onset_ms=<arrival of the piece holding the first loud sample> sample=<its index>"
// At the end of input it prints how large the pieces were, which bounds the timing's resolution:
//   "pieces=<count> median_piece_ms=<...> max_piece_ms=<...>"
//   bench_pcm_onsets [--rate 48000] [--threshold 2000] [--quiet-ms 150]
#include "proc_stats.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    int rate = 48000;
    int threshold = 2000;
    int quietMs = 150;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--rate")
            rate = std::atoi(argv[i + 1]);
        else if (arg == "--threshold")
            threshold = std::atoi(argv[i + 1]);
        else if (arg == "--quiet-ms")
            quietMs = std::atoi(argv[i + 1]);
    }
    const long long quietSamples = static_cast<long long>(rate) * quietMs / 1000;

    std::vector<double> pieceMs;
    long long index = 0;
    long long quietRun = quietSamples; // the recording starts in silence
    unsigned char buffer[65536];
    int carry = -1; // an odd byte left from the previous piece
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
            break;
        const double arrivalMs = ProcStats::monotonicUs() / 1000.0;
        long long samplesInPiece = 0;
        ssize_t at = 0;
        auto sampleAt = [&](int low, int high) { return static_cast<int16_t>(low | (high << 8)); };
        auto take = [&](int16_t sample) {
            ++samplesInPiece;
            if (std::abs(static_cast<int>(sample)) >= threshold) {
                if (quietRun >= quietSamples) {
                    std::printf("onset_ms=%.3f sample=%lld\n", arrivalMs, index);
                    std::fflush(stdout);
                }
                quietRun = 0;
            } else {
                ++quietRun;
            }
            ++index;
        };
        if (carry >= 0) {
            take(sampleAt(carry, buffer[0]));
            at = 1;
            carry = -1;
        }
        for (; at + 1 < got; at += 2)
            take(sampleAt(buffer[at], buffer[at + 1]));
        if (at < got)
            carry = buffer[at];
        pieceMs.push_back(samplesInPiece * 1000.0 / rate);
    }
    if (!pieceMs.empty()) {
        std::sort(pieceMs.begin(), pieceMs.end());
        std::printf("pieces=%zu median_piece_ms=%.2f max_piece_ms=%.2f\n", pieceMs.size(),
                    pieceMs[pieceMs.size() / 2], pieceMs.back());
    }
    return 0;
}
