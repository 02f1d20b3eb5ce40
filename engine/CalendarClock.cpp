/*
 * Reads the time through one replaceable function pointer, shared by all callers and kept
 * non-null, so that calendarSeconds can call it unchecked.
 */
#include "engine/CalendarClock.h"

#include <ctime>

namespace {

CalendarClock installedClock = systemCalendarSeconds;

} // namespace

std::int64_t systemCalendarSeconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

void installCalendarClock(CalendarClock clock) {
    installedClock = clock != nullptr ? clock : systemCalendarSeconds;
}

std::int64_t calendarSeconds() {
    return installedClock();
}
