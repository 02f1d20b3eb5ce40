/*
 * Sends each sleep through one replaceable clock shared by the whole program; swapping it returns
 * the old one, which lets scoped clocks nest.
 */
#include "toolkit/core/Sleep.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {

void sleepForReal(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

SleepClock& installedClock() {
    static SleepClock clock = sleepForReal;
    return clock;
}

} // namespace

void Sleep(std::uint32_t milliseconds) {
    installedClock()(milliseconds);
}

SleepClock SetSleepClock(SleepClock clock) {
    // Calling an empty std::function throws, so the real clock takes its place.
    if (!clock) {
        clock = sleepForReal;
    }
    return std::exchange(installedClock(), std::move(clock));
}

ScopedSleepClock::ScopedSleepClock(SleepClock clock) : previous_(SetSleepClock(std::move(clock))) {}

ScopedSleepClock::~ScopedSleepClock() {
    SetSleepClock(std::move(previous_));
}
