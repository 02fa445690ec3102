// bench_launch: starts a program the way a user's desktop does (fork and exec), with the first-paint
// probe preloaded, and prints one line: the milliseconds from exec to the first image the program
// puts on the X server, and its resident memory once it has settled. Then it ends the program.
//   bench_launch --probe PATH [--settle-ms N] [--timeout-ms N] -- PROGRAM [ARGS...]
//   -> "startup_ms=... rss_kb=... hwm_kb=..."
#include "proc_stats.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
long long readPaintUs(const std::string& path) {
    std::ifstream in(path);
    long long us = 0;
    return in >> us ? us : 0;
}

int usage(const char* self) {
    std::fprintf(stderr, "usage: %s --probe PATH [--settle-ms N] [--timeout-ms N] -- PROGRAM [ARGS...]\n",
                 self);
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    std::string probe;
    int settleMs = 1500;
    int timeoutMs = 20000;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (first + 1 >= argc)
            return usage(argv[0]);
        if (arg == "--probe")
            probe = argv[++first];
        else if (arg == "--settle-ms")
            settleMs = std::atoi(argv[++first]);
        else if (arg == "--timeout-ms")
            timeoutMs = std::atoi(argv[++first]);
        else
            return usage(argv[0]);
    }
    if (probe.empty() || first >= argc)
        return usage(argv[0]);

    const std::string paintFile = "/tmp/bench_first_paint." + std::to_string(getpid());
    std::remove(paintFile.c_str());

    const long long execUs = ProcStats::monotonicUs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        setenv("BENCH_FIRST_PAINT", paintFile.c_str(), 1);
        setenv("LD_PRELOAD", probe.c_str(), 1);
        execvp(argv[first], argv + first);
        std::perror("exec");
        _exit(127);
    }

    long long paintUs = 0;
    int status = 0;
    const long long deadline = execUs + static_cast<long long>(timeoutMs) * 1000;
    while ((paintUs = readPaintUs(paintFile)) == 0) {
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "bench_launch: %s ended before it painted\n", argv[first]);
            return 1;
        }
        if (ProcStats::monotonicUs() > deadline) {
            std::fprintf(stderr, "bench_launch: %s did not paint within %d ms\n", argv[first], timeoutMs);
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return 1;
        }
        usleep(200);
    }
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    const ProcStats::Memory memory = ProcStats::memory(child);
    std::printf("startup_ms=%.2f rss_kb=%ld hwm_kb=%ld exec_us=%lld\n", (paintUs - execUs) / 1000.0,
                memory.rssKb, memory.hwmKb, execUs);
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    std::remove(paintFile.c_str());
    return 0;
}
