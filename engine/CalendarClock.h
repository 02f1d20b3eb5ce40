#pragma once

// The clock that seeds the tie-break among equal columns: the calendar time in whole seconds.
// The program always uses the system clock; tests install a fixed one to make choices repeatable.

#include <cstdint>

using CalendarClock = std::int64_t (*)();

std::int64_t systemCalendarSeconds();
// The clock that calendarSeconds reads from now on; null restores the system clock.
void installCalendarClock(CalendarClock clock);
std::int64_t calendarSeconds();
