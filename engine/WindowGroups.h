#pragma once

// What a seven-cell window along one line holds, for every window: a table built at compile time
// from the rule that every pattern is four consecutive cells through the centre.

#include "engine/LineGeometry.h"

#include <array>
#include <cstdint>

namespace windowGroups {

// The best group of a window, as a weight that sums over the four directions into three
// counters: directions whose best group is a pair, a three, a four.
inline constexpr std::uint32_t counterBits = 3; // holds a count of 0 to 4 directions
inline constexpr std::uint32_t counterMask = (1U << counterBits) - 1;
inline constexpr std::uint8_t noGroup = 0;
inline constexpr std::uint8_t pairWeight = 1U << 0;
inline constexpr std::uint8_t threeWeight = 1U << counterBits;
inline constexpr std::uint8_t fourWeight = 1U << (2 * counterBits);

constexpr std::int32_t pairDirections(std::uint32_t sum) {
    return static_cast<std::int32_t>(sum & counterMask);
}
constexpr std::int32_t threeDirections(std::uint32_t sum) {
    return static_cast<std::int32_t>((sum >> counterBits) & counterMask);
}
constexpr std::int32_t fourDirections(std::uint32_t sum) {
    return static_cast<std::int32_t>((sum >> (2 * counterBits)) & counterMask);
}

// A stretch of four cells free of the other side and of the edge, by its own cells: two and two
// empty cells are a pair, three and one empty cell a three, four a four.
inline constexpr std::array<std::uint8_t, lineGeometry::patternLength + 1> groupByOwnCells{
    noGroup, noGroup, pairWeight, threeWeight, fourWeight};

// The best group in a window given as its own cells and its empty cells, bit k for the cell at
// offset k - 3; the centre counts as own whatever its bits say. Every four-cell stretch of the
// window holds the centre.
constexpr std::uint8_t bestGroup(std::uint32_t own, std::uint32_t empty) {
    constexpr std::uint32_t centre = 1U << lineGeometry::reach;
    own |= centre;
    empty &= ~centre;
    std::uint8_t best = noGroup;
    for (std::int32_t start = 0; start + lineGeometry::patternLength <= lineGeometry::windowLength;
         ++start) {
        std::int32_t owned = 0;
        std::int32_t free = 0;
        for (std::int32_t k = start; k < start + lineGeometry::patternLength; ++k) {
            owned += static_cast<std::int32_t>((own >> k) & 1U);
            free += static_cast<std::int32_t>((empty >> k) & 1U);
        }
        if (owned + free == lineGeometry::patternLength && groupByOwnCells[owned] > best) {
            best = groupByOwnCells[owned];
        }
    }
    return best;
}

inline constexpr std::uint32_t windowValues = 1U << lineGeometry::windowLength;

// Indexed by own | empty << 7. Only entries that a board can produce are worked out, once for
// the four settings of the centre's bits: no other cell is both own and empty.
using GroupTable = std::array<std::uint8_t, windowValues * windowValues>;

constexpr GroupTable makeGroupTable() {
    constexpr std::uint32_t centre = 1U << lineGeometry::reach;
    GroupTable table{};
    for (std::uint32_t own = 0; own < windowValues; ++own) {
        for (std::uint32_t empty = 0; empty < windowValues; ++empty) {
            if (((own | empty) & centre) != 0 || (own & empty) != 0) {
                continue;
            }
            const std::uint8_t group = bestGroup(own, empty);
            for (const std::uint32_t centreOwn : {0U, centre}) {
                for (const std::uint32_t centreEmpty : {0U, centre}) {
                    table[(own | centreOwn) | (empty | centreEmpty) << lineGeometry::windowLength] =
                        group;
                }
            }
        }
    }
    return table;
}

inline constexpr GroupTable groupTable = makeGroupTable();

} // namespace windowGroups
