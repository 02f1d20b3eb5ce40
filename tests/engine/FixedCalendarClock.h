#pragma once

#include <cstdint>

// Installs, for its lifetime, a calendar clock that stands still at a chosen second and counts
// how often it is read; the system clock comes back when it ends.
class FixedCalendarClock {
public:
    explicit FixedCalendarClock(std::int64_t second);
    ~FixedCalendarClock();
    FixedCalendarClock(const FixedCalendarClock&) = delete;
    FixedCalendarClock& operator=(const FixedCalendarClock&) = delete;

    void set(std::int64_t second);
    std::int32_t reads() const;
};
