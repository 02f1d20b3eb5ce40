/*
 * Reads a process's counters from the text files under /proc. Memory and context switches are
 * looked up by key in status files, while CPU time is taken by position from the stat line. A file
 * that cannot be opened raises an exception, but a missing key counts as 0.
 */
#include "ProcessUsage.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace processUsage {
namespace {

// utime and stime are fields 14 and 15 of the stat line; counting starts after the command
// name, which ends at the last ')' and may hold spaces.
constexpr int kFieldsBeforeUtimeAfterName = 11;

std::filesystem::path procFolder(pid_t pid) {
    return std::filesystem::path("/proc") / std::to_string(pid);
}

std::string wholeFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after "<key>:" in a status file, or 0.
std::int64_t statusValue(const std::filesystem::path& status, const std::string& key) {
    std::istringstream lines(wholeFile(status));
    for (std::string line; std::getline(lines, line);) {
        // Matching from the start of the line keeps voluntary_ctxt_switches from being found
        // inside nonvoluntary_ctxt_switches.
        if (line.rfind(key + ":", 0) == 0) {
            // stoll skips the blanks before the number and stops at the unit: "VmRSS:   5120 kB"
            // gives 5120.
            return std::stoll(line.substr(key.size() + 1));
        }
    }
    return 0;
}

} // namespace

std::int64_t residentKiB(pid_t pid) {
    return statusValue(procFolder(pid) / "status", "VmRSS");
}

std::int64_t peakResidentKiB(pid_t pid) {
    return statusValue(procFolder(pid) / "status", "VmHWM");
}

std::int64_t cpuTicks(pid_t pid) {
    const std::string stat = wholeFile(procFolder(pid) / "stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    // The first field after the name is number 3, so skipping 11 passes 3 to 13 and the next read
    // is 14.
    for (int i = 0; i < kFieldsBeforeUtimeAfterName; ++i) {
        fields >> skipped;
    }
    std::int64_t user = 0;
    std::int64_t system = 0;
    fields >> user >> system;
    return user + system;
}

std::int64_t contextSwitches(pid_t pid) {
    std::int64_t switches = 0;
    // A status file counts the switches of one thread, so the sum runs over the task folder, which
    // has an entry per thread.
    for (const auto& task : std::filesystem::directory_iterator(procFolder(pid) / "task")) {
        switches += statusValue(task.path() / "status", "voluntary_ctxt_switches") +
                    statusValue(task.path() / "status", "nonvoluntary_ctxt_switches");
    }
    return switches;
}

double secondsPerTick() {
    return 1.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace processUsage
