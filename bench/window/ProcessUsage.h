#pragma once

#include <cstdint>
#include <sys/types.h>

// What the kernel counts for a running process, all its threads together.
namespace processUsage {

// VmRSS, in kibibytes.
std::int64_t residentKiB(pid_t pid);
// VmHWM, the most it has held so far, in kibibytes.
std::int64_t peakResidentKiB(pid_t pid);
// utime + stime, in clock ticks.
std::int64_t cpuTicks(pid_t pid);
// Voluntary and involuntary context switches: every wake-up of any thread counts.
std::int64_t contextSwitches(pid_t pid);
// The length of a clock tick, in seconds.
double secondsPerTick();

} // namespace processUsage
