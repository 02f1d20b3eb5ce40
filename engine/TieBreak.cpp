#include "engine/TieBreak.h"

#include "engine/CalendarClock.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

// Seeded afresh for every draw, so two choices within one second, among the same number of equal
// columns, take the same position. A local generator leaves no state behind between choices.
std::int32_t drawPosition(std::int32_t count) {
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(calendarSeconds()));
    // The draw is unsigned and reduced before it becomes signed, so the position is never negative.
    return static_cast<std::int32_t>(generator() %
                                     static_cast<std::minstd_rand::result_type>(count));
}

} // namespace

std::int32_t pickAmongBest(const ScoreVector& scores) {
    const std::int32_t best = *std::max_element(scores.begin(), scores.end());
    if (best == fullColumnScore) {
        return noColumn;
    }
    std::array<std::int32_t, boardColumns> equal{};
    std::int32_t count = 0;
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        if (scores[column] == best) {
            equal[count++] = column;
        }
    }
    return equal[drawPosition(count)];
}
