#pragma once

// Where each cell sits when the board is read along one of its four line directions, and what a
// seven-cell window along a line holds. Everything here is computed at compile time.
//
// For each direction the 42 cells are laid out in one 64-bit word so that the cells of every
// line are consecutive bits, in the order of the line's offsets, with three clear bits between
// lines. The seven cells centred on a cell along that direction are then one shift away, and
// an edge of the board is simply a bit that no cell owns. Diagonals shorter than four cells can
// never hold a pattern; their cells own no bit and read an always-clear window.

#include "engine/Gioco.h"

#include <array>
#include <cstdint>

namespace lineGeometry {

inline constexpr std::int32_t directionCount = 4; // horizontal, vertical, down-right, down-left
inline constexpr std::int32_t reach = 3;          // cells on each side of the centre
inline constexpr std::int32_t windowLength = 2 * reach + 1;
inline constexpr std::int32_t patternLength = 4;
inline constexpr std::uint32_t windowMask = (1U << windowLength) - 1;

constexpr std::array<std::int32_t, directionCount> rowStep{0, 1, 1, 1};
constexpr std::array<std::int32_t, directionCount> columnStep{1, 0, 1, -1};

// One cell along one direction.
struct Place {
    std::uint64_t bit = 0;  // the cell's own bit; 0 on a line too short to matter
    std::uint8_t shift = 0; // brings the window's first cell (offset -3) to bit 0
};

using Layout = std::array<Place, boardCells>;

constexpr bool onBoard(std::int32_t row, std::int32_t column) {
    return row >= 0 && row < boardRows && column >= 0 && column < boardColumns;
}

constexpr std::int32_t lineLength(std::int32_t row, std::int32_t column, std::int32_t direction) {
    std::int32_t length = 0;
    while (onBoard(row + length * rowStep[direction], column + length * columnStep[direction])) {
        ++length;
    }
    return length;
}

// The highest window, above every bit a line uses, for the cells of lines too short to matter.
inline constexpr std::uint8_t clearWindowShift = 64 - windowLength;

constexpr Layout makeLayout(std::int32_t direction) {
    Layout layout{};
    for (Place& place : layout) {
        place.shift = clearWindowShift;
    }
    std::int32_t nextBit = reach;
    for (std::int32_t row = 0; row < boardRows; ++row) {
        for (std::int32_t column = 0; column < boardColumns; ++column) {
            const bool lineStart =
                !onBoard(row - rowStep[direction], column - columnStep[direction]);
            const std::int32_t length = lineLength(row, column, direction);
            if (!lineStart || length < patternLength) {
                continue;
            }
            for (std::int32_t i = 0; i < length; ++i) {
                const std::int32_t r = row + i * rowStep[direction];
                const std::int32_t c = column + i * columnStep[direction];
                Place& place = layout[r * boardColumns + c];
                place.bit = std::uint64_t{1} << nextBit;
                place.shift = static_cast<std::uint8_t>(nextBit - reach);
                ++nextBit;
            }
            nextBit += reach;
        }
    }
    return layout;
}

inline constexpr std::array<Layout, directionCount> layouts{makeLayout(0), makeLayout(1),
                                                            makeLayout(2), makeLayout(3)};

// The clear window must stay clear wherever a cell reads it.
constexpr bool clearWindowIntact(const Layout& layout) {
    bool read = false;
    std::uint64_t used = 0;
    for (const Place& place : layout) {
        read = read || place.bit == 0;
        used |= place.bit;
    }
    return !read || (used >> clearWindowShift) == 0;
}

static_assert(clearWindowIntact(layouts[0]) && clearWindowIntact(layouts[1]) &&
              clearWindowIntact(layouts[2]) && clearWindowIntact(layouts[3]));

// What a window holds, as a weight that sums over the four directions into three counters:
// directions whose best group is a pair (bits 0-2), a three (bits 3-5), a four (bits 6-8).
inline constexpr std::uint16_t noGroup = 0;
inline constexpr std::uint16_t pairWeight = 1U << 0;
inline constexpr std::uint16_t threeWeight = 1U << 3;
inline constexpr std::uint16_t fourWeight = 1U << 6;
inline constexpr std::uint32_t counterMask = 0b111;

constexpr std::int32_t pairDirections(std::uint32_t sum) {
    return sum & counterMask;
}
constexpr std::int32_t threeDirections(std::uint32_t sum) {
    return (sum >> 3) & counterMask;
}
constexpr std::int32_t fourDirections(std::uint32_t sum) {
    return (sum >> 6) & counterMask;
}

// The best group in a window given as its own cells and its empty cells; the centre counts as
// own whatever its bits say. Every four-cell stretch of the window holds the centre. In one
// stretch four own cells are a four, three and an empty cell a three, two and two empty cells
// a pair; any other cell (the other side, the edge) spoils the stretch.
constexpr std::uint16_t bestGroup(std::uint32_t own, std::uint32_t empty) {
    own |= 1U << reach;
    empty &= ~(1U << reach);
    std::uint16_t best = noGroup;
    for (std::int32_t start = 0; start + patternLength <= windowLength; ++start) {
        std::int32_t owned = 0;
        std::int32_t free = 0;
        for (std::int32_t k = start; k < start + patternLength; ++k) {
            owned += static_cast<std::int32_t>((own >> k) & 1U);
            free += static_cast<std::int32_t>((empty >> k) & 1U);
        }
        std::uint16_t group = noGroup;
        if (owned == patternLength) {
            group = fourWeight;
        } else if (owned == 3 && free == 1) {
            group = threeWeight;
        } else if (owned == 2 && free == 2) {
            group = pairWeight;
        }
        best = group > best ? group : best;
    }
    return best;
}

inline constexpr std::uint32_t windowValues = 1U << windowLength;

// Indexed by own | empty << 7.
using GroupTable = std::array<std::uint8_t, windowValues * windowValues>;

constexpr GroupTable makeGroupTable() {
    GroupTable table{};
    for (std::uint32_t own = 0; own < windowValues; ++own) {
        for (std::uint32_t empty = 0; empty < windowValues; ++empty) {
            table[own | empty << windowLength] = static_cast<std::uint8_t>(bestGroup(own, empty));
        }
    }
    return table;
}

inline constexpr GroupTable groupTable = makeGroupTable();

} // namespace lineGeometry
