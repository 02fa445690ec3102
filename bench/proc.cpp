// bench_proc: prints one line of what a running process has used so far, for bench/run.sh to
// compare over a stretch of time:
//   bench_proc PID [--threads]
//   -> "at_us=... cpu_ns=... stat_ticks=... wakeups=... threads=..." and, with --threads, a line
//      per thread ("thread TID NAME cpu_ns=... wakeups=...").
#include "proc_stats.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PID [--threads]\n", argv[0]);
        return 2;
    }
    const pid_t pid = std::atoi(argv[1]);
    const long long at = ProcStats::monotonicUs();
    const ProcStats::Cpu cpu = ProcStats::cpu(pid);
    if (cpu.threads.empty()) {
        std::fprintf(stderr, "bench_proc: no process %d\n", pid);
        return 1;
    }
    std::printf("at_us=%lld cpu_ns=%lld stat_ticks=%lld wakeups=%lld threads=%zu\n", at, cpu.cpuNs,
                cpu.statTicks, cpu.wakeups, cpu.threads.size());
    if (argc > 2 && std::strcmp(argv[2], "--threads") == 0) {
        for (const auto& thread : cpu.threads)
            std::printf("thread %d %s cpu_ns=%lld wakeups=%lld\n", thread.tid, thread.name.c_str(),
                        thread.cpuNs, thread.wakeups);
    }
    return 0;
}
