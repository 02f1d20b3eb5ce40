#pragma once

#include <cstdint>
#include <functional>

// Blocks the calling thread for the given time without handling any event, through the clock
// installed last (the real one unless a test installed another).
void Sleep(std::uint32_t milliseconds);

// A clock that Sleep hands its time to. Tests install one that only records, so that
// animations run in no time.
using SleepClock = std::function<void(std::uint32_t milliseconds)>;

// Installs `clock` (an empty one stands for the real clock) and returns the one it replaces.
SleepClock SetSleepClock(SleepClock clock);

// Installs a clock for its own lifetime and then puts the previous one back.
class ScopedSleepClock {
public:
    explicit ScopedSleepClock(SleepClock clock);
    ~ScopedSleepClock();

    ScopedSleepClock(const ScopedSleepClock&) = delete;
    ScopedSleepClock& operator=(const ScopedSleepClock&) = delete;

private:
    SleepClock previous_;
};
