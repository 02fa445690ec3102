#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// What the benchmarks read of a running process from /proc: its resident memory, the processor
// time of all its threads and how often they woke up. Plain C++, so that the measuring tools carry
// no Qt of their own.
namespace ProcStats {

// CLOCK_MONOTONIC in microseconds, the clock the program's trace uses (in milliseconds).
long long monotonicUs();

struct Memory {
    long rssKb = -1; // VmRSS
    long hwmKb = -1; // VmHWM: the peak resident set so far
};
Memory memory(pid_t pid);

// Resident memory by what holds it, from smaps: "[heap]" (malloc's main heap), "[anonymous]"
// (memory backed by no file: other threads' malloc arenas, large allocations, the X server's
// shared images, thread stacks), "[stack]", and each mapped file by its base name and kind: "code"
// (its executable pages) or "data" (the rest: read-only data, relocations, writable data, and
// whole files mapped for reading such as fonts and caches).
struct Mapping {
    std::string name;
    std::string kind; // "code", "data" or "memory"
    long rssKb = 0;
};
std::vector<Mapping> residentByMapping(pid_t pid);

struct Thread {
    int tid = 0;
    std::string name;
    long long cpuNs = 0;   // from schedstat: exact, unlike the 10-ms ticks of stat
    long long wakeups = 0; // voluntary and involuntary context switches
};

struct Cpu {
    long long cpuNs = 0;     // all live threads
    long long statTicks = 0; // utime + stime of stat, which also counts threads that have ended
    long long wakeups = 0;
    std::vector<Thread> threads;
};
Cpu cpu(pid_t pid);

} // namespace ProcStats
