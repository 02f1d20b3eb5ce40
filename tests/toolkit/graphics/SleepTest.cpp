/*
 * Checks that Sleep passes its milliseconds to the installed clock, with recording lambdas in
 * place of real waiting and only 0 ms asked for where the real clock is back.
 */
#include "toolkit/core/Sleep.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(Sleep, GoesThroughTheInstalledClockUntilTheScopeEnds) {
    std::vector<std::uint32_t> outer;
    std::vector<std::uint32_t> inner;
    {
        const ScopedSleepClock recordOuter([&outer](std::uint32_t ms) { outer.push_back(ms); });
        Sleep(20);
        {
            const ScopedSleepClock recordInner([&inner](std::uint32_t ms) { inner.push_back(ms); });
            Sleep(5);
        }
        Sleep(40);
    }
    Sleep(0);
    EXPECT_EQ(outer, (std::vector<std::uint32_t>{20, 40}));
    EXPECT_EQ(inner, (std::vector<std::uint32_t>{5}));
}

TEST(Sleep, AnEmptyClockStandsForTheRealOne) {
    std::vector<std::uint32_t> recorded;
    const SleepClock real =
        SetSleepClock([&recorded](std::uint32_t ms) { recorded.push_back(ms); });
    // SetSleepClock gives back the clock it replaces, so recorder is the lambda from above and not
    // an empty function.
    const SleepClock recorder = SetSleepClock({});
    ASSERT_TRUE(recorder);
    recorder(7);
    Sleep(0);
    SetSleepClock(real);
    EXPECT_EQ(recorded, (std::vector<std::uint32_t>{7}));
}

} // namespace
