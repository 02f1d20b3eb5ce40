/*
 * Checks how the search picks among columns that share the best score. The pick depends on the
 * calendar clock, so each test installs a fixed clock and steps it through the same 200 seconds,
 * choosing for each tie within every second. Together they require that a pick is one of the best,
 * repeats within a second, and reaches all equal columns over time.
 */
#include "tests/engine/FixedCalendarClock.h"
#include "tests/support/BoardPicture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr std::int64_t firstSecond = 1'700'000'000;
constexpr std::int64_t seconds = 200;

// The computer to move; `best` lists the columns that share the highest score.
struct Tie {
    const char* name;
    const char* picture;
    std::int32_t depth;
    // In ascending order, since the tests compare positions within this list.
    std::vector<std::int32_t> best;
};

// The list sizes are 7, 7, 4, 4, 2 and 1. The repeated sizes let one test compare different
// positions, and the single best column shows that the clock is read even when there is nothing to
// settle.
const std::vector<Tie> ties{
    {"Empty", "", 2, {0, 1, 2, 3, 4, 5, 6}},
    {"ManHasOpenThree", ".oo..../.xxx...", 2, {0, 1, 2, 3, 4, 5, 6}},
    {"ManInTheMiddle", "...x...", 4, {1, 2, 4, 5}},
    {"OpenThreeAhead", "..xx.../..oo..x", 2, {0, 1, 4, 5}},
    {"OpenThreeAheadDeeper", "..xx.../..oo..x", 4, {1, 4}},
    {"ComputerCompletesRow", "...xx../.oooxx.", 2, {0}},
};

// Where the chosen column stands in the list of equal columns; -1 when it is not in it.
std::int32_t placeInList(const Tie& tie, std::int32_t column) {
    const auto found = std::find(tie.best.begin(), tie.best.end(), column);
    return found == tie.best.end() ? -1 : static_cast<std::int32_t>(found - tie.best.begin());
}

std::int32_t choose(const Tie& tie, ScoreVector* scores = nullptr) {
    return chooseColumn(boardFromPicture(tie.picture), computerCell, tie.depth, scores);
}

TEST(TieBreak, ChoosesOneOfTheBestReadingTheClockOncePerChoice) {
    FixedCalendarClock clock(firstSecond);
    std::int32_t choices = 0;
    for (std::int64_t second = firstSecond; second < firstSecond + seconds; ++second) {
        clock.set(second);
        for (const Tie& tie : ties) {
            EXPECT_NE(placeInList(tie, choose(tie)), -1) << tie.name << " at " << second;
            ++choices;
        }
    }
    // Exactly one read per choice: a second read could fall in another second and change the pick
    // halfway.
    EXPECT_EQ(clock.reads(), choices);
}

TEST(TieBreak, TakesTheSamePlaceAmongAsManyEqualColumnsWithinOneSecond) {
    FixedCalendarClock clock(firstSecond);
    for (std::int64_t second = firstSecond; second < firstSecond + seconds; ++second) {
        clock.set(second);
        // Made anew each second, because the place may change when the clock moves on.
        std::map<std::size_t, std::int32_t> placeByCount;
        for (const Tie& tie : ties) {
            const std::int32_t place = placeInList(tie, choose(tie));
            // try_emplace keeps the first place seen for a size, so the second tie of seven is
            // compared with the first: place 2 in one must be place 2 in the other.
            const auto known = placeByCount.try_emplace(tie.best.size(), place).first;
            EXPECT_EQ(place, known->second) << tie.name << " at " << second;
        }
    }
}

TEST(TieBreak, ChoosesTheSameColumnWithAndWithoutScores) {
    FixedCalendarClock clock(firstSecond);
    for (std::int64_t second = firstSecond; second < firstSecond + seconds; ++second) {
        clock.set(second);
        for (const Tie& tie : ties) {
            ScoreVector scores{};
            // The clock stands still between the two calls, so a difference can come just from
            // asking for the scores.
            EXPECT_EQ(choose(tie, &scores), choose(tie)) << tie.name << " at " << second;
        }
    }
}

TEST(TieBreak, EveryEqualColumnComesOutInTime) {
    FixedCalendarClock clock(firstSecond);
    const Tie& empty = ties.front();
    std::set<std::int32_t> chosen;
    for (std::int64_t second = firstSecond; second < firstSecond + seconds; ++second) {
        clock.set(second);
        chosen.insert(choose(empty));
    }
    // The set drops repeats, so seven distinct columns must have turned up on the empty board
    // within the 200 seconds.
    EXPECT_EQ(chosen.size(), empty.best.size());
}

} // namespace
