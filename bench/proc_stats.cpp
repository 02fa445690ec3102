/*
 * Reads /proc as text, for one process at a time, and keeps no state between calls. Two small
 * helpers do most of the reading: one finds a named number in a status file, the other takes a
 * file's first line. Memory figures come from status and smaps, processor time from stat and from
 * each thread's own files under task. What cannot be read shows up as -1, zero or an empty list,
 * not as an error.
 */
#include "proc_stats.h"

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <time.h>

namespace ProcStats {

namespace {
std::string procPath(pid_t pid) {
    return "/proc/" + std::to_string(pid);
}

// The colon is part of the match, so a field whose name merely begins the same way is passed over.
// Only the number is read, not a unit after it; -1 means the file or the field was not found.
long statusField(const std::string& statusFile, const std::string& field) {
    std::ifstream in(statusFile);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            long number = -1;
            value >> number;
            return number;
        }
    }
    return -1;
}

std::string firstLine(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}
} // namespace

long long monotonicUs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

Memory memory(pid_t pid) {
    const std::string status = procPath(pid) + "/status";
    return {statusField(status, "VmRSS"), statusField(status, "VmHWM")};
}

std::vector<Mapping> residentByMapping(pid_t pid) {
    std::ifstream in(procPath(pid) + "/smaps");
    std::map<std::pair<std::string, std::string>, long> byMapping;
    std::pair<std::string, std::string> current;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        // Attribute lines start with a word ending in a colon, such as "Rss:", while an address
        // range has a dash and no colon at its end.
        if (first.find('-') != std::string::npos && first.back() != ':') {
            // "start-end perms offset dev inode [name]": a mapping begins.
            std::string perms, offset, device, inode, name;
            fields >> perms >> offset >> device >> inode;
            // The rest of the line is taken whole because a path may hold blanks; with no path,
            // name stays empty.
            std::getline(fields >> std::ws, name);
            if (name.empty() || name.rfind("[anon", 0) == 0)
                current = {"[anonymous]", "memory"};
            else if (name[0] == '[')
                current = {name, "memory"};
            else
                current = {name.substr(name.rfind('/') + 1),
                           perms.find('x') != std::string::npos ? "code" : "data"};
        } else if (first == "Rss:") {
            long kb = 0;
            fields >> kb;
            // A file is usually mapped in several pieces, so those sharing a name and kind are
            // added up: 40 and 12 give 52.
            byMapping[current] += kb;
        }
    }
    std::vector<Mapping> result;
    for (const auto& [key, kb] : byMapping)
        result.push_back({key.first, key.second, kb});
    return result;
}

Cpu cpu(pid_t pid) {
    Cpu result;
    // stat: the fields after the command name, which is in parentheses and may hold blanks.
    const std::string stat = firstLine(procPath(pid) + "/stat");
    // The last parenthesis is the one sought, since the name may hold some itself: in "7 (a) b) S
    // 1" the fields resume at S.
    const auto close = stat.rfind(')');
    if (close != std::string::npos) {
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        long long utime = 0;
        long long stime = 0;
        // state is field 3; utime and stime are fields 14 and 15.
        for (int number = 3; number <= 15 && fields >> field; ++number) {
            if (number == 14)
                utime = std::stoll(field);
            if (number == 15)
                stime = std::stoll(field);
        }
        result.statTicks = utime + stime;
    }

    const std::string taskDir = procPath(pid) + "/task";
    DIR* dir = opendir(taskDir.c_str());
    // Without a task folder the thread list stays empty, which bench_proc reports as no such
    // process.
    if (!dir)
        return result;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = taskDir + "/" + entry->d_name;
        Thread thread;
        thread.tid = std::atoi(entry->d_name);
        thread.name = firstLine(task + "/comm");
        std::istringstream schedstat(firstLine(task + "/schedstat"));
        // The first number is the time spent running; if the thread has just ended, the line is
        // empty and cpuNs stays 0.
        schedstat >> thread.cpuNs;
        const long voluntary = statusField(task + "/status", "voluntary_ctxt_switches");
        const long involuntary = statusField(task + "/status", "nonvoluntary_ctxt_switches");
        // A count that could not be read is -1 and must not lower the sum.
        thread.wakeups = (voluntary > 0 ? voluntary : 0) + (involuntary > 0 ? involuntary : 0);
        result.cpuNs += thread.cpuNs;
        result.wakeups += thread.wakeups;
        result.threads.push_back(thread);
    }
    closedir(dir);
    return result;
}

} // namespace ProcStats
