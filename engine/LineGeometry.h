#pragma once

// Where each cell sits when the board is read along one of its four line directions, computed at
// compile time.
//
// For each direction the 42 cells are laid out in one 64-bit word so that the cells of every
// line are consecutive bits, in the order of the line's offsets, with three clear bits before
// and between lines (a window reaching past bit 63 reads clear bits too). The seven cells
// centred on a cell along that direction are then one shift away, and an edge of the board is
// simply a bit that no cell owns. Diagonals shorter than four cells can never hold a pattern;
// their cells own no bit and read an always-clear window.

#include "engine/Gioco.h"

#include <array>
#include <cstdint>

namespace lineGeometry {

inline constexpr std::int32_t directionCount = 4; // horizontal, vertical, down-right, down-left
inline constexpr std::int32_t reach = 3;          // cells on each side of the centre
inline constexpr std::int32_t windowLength = 2 * reach + 1;
inline constexpr std::int32_t patternLength = 4; // the shortest line that counts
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
                Place& place = layout[cellIndex(r, c)];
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

} // namespace lineGeometry
