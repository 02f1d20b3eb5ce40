/*
 * Keeps the fixed second and the read count in file-wide variables, because the installed reader
 * is a plain function with no object; instances alive together would therefore share and reset
 * them.
 */
#include "tests/engine/FixedCalendarClock.h"

#include "engine/CalendarClock.h"

namespace {

std::int64_t fixedSecond = 0;
std::int32_t readCount = 0;

std::int64_t readFixedSecond() {
    ++readCount;
    return fixedSecond;
}

} // namespace

FixedCalendarClock::FixedCalendarClock(std::int64_t second) {
    set(second);
    readCount = 0;
    installCalendarClock(readFixedSecond);
}

FixedCalendarClock::~FixedCalendarClock() {
    installCalendarClock(nullptr);
}

void FixedCalendarClock::set(std::int64_t second) {
    fixedSecond = second;
}

std::int32_t FixedCalendarClock::reads() const {
    return readCount;
}
