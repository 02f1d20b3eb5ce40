#pragma once

// Precomputed geometry and pattern tables for evaluateMove. A move is judged by the seven cells
// centred on it along each of the four lines through it. Instead of building those lines as texts
// and searching patterns in them, each line is read as two 6-bit masks over the six neighbours
// (own discs, empty cells) and one table lookup gives the best pattern group it holds.

#include "engine/Gioco.h"

#include <array>
#include <cstdint>

namespace lineWindows {

inline constexpr std::int32_t lineCount = 4; // horizontal, vertical, down-right, down-left
inline constexpr std::int32_t reach = 3;     // cells on each side of the new disc
inline constexpr std::int32_t neighbourCount = 2 * reach;
inline constexpr std::int32_t windowLength = 4;

// The six neighbours of one cell along one line, offsets -3..-1 then +1..+3. An off-board
// neighbour points at the cell itself (a safe read) and is cleared from `onBoard`, so that it
// counts as neither own nor empty: like the other side's disc, the edge blocks a line.
struct Line {
    std::array<std::uint8_t, neighbourCount> neighbours{};
    std::uint8_t onBoard = 0;
};

using CellLines = std::array<Line, lineCount>;

constexpr CellLines linesThrough(std::int32_t row, std::int32_t column) {
    constexpr std::array<std::int32_t, lineCount> rowStep{0, 1, 1, 1};
    constexpr std::array<std::int32_t, lineCount> columnStep{1, 0, 1, -1};
    CellLines lines{};
    for (std::int32_t line = 0; line < lineCount; ++line) {
        std::int32_t bit = 0;
        for (std::int32_t offset = -reach; offset <= reach; ++offset) {
            if (offset == 0) {
                continue;
            }
            const std::int32_t r = row + offset * rowStep[line];
            const std::int32_t c = column + offset * columnStep[line];
            const bool onBoard = r >= 0 && r < boardRows && c >= 0 && c < boardColumns;
            lines[line].neighbours[bit] = static_cast<std::uint8_t>(
                onBoard ? r * boardColumns + c : row * boardColumns + column);
            if (onBoard) {
                lines[line].onBoard |= static_cast<std::uint8_t>(1U << bit);
            }
            ++bit;
        }
    }
    return lines;
}

constexpr std::array<CellLines, boardCells> makeCellLines() {
    std::array<CellLines, boardCells> all{};
    for (std::int32_t cell = 0; cell < boardCells; ++cell) {
        all[cell] = linesThrough(cell / boardColumns, cell % boardColumns);
    }
    return all;
}

inline constexpr std::array<CellLines, boardCells> cellLines = makeCellLines();

// What one line holds, as a weight that sums over the four lines into three small counters:
// lines whose best group is a pair (bits 0-2), a three (bits 3-5), a four (bits 6-8).
inline constexpr std::uint16_t noGroup = 0;
inline constexpr std::uint16_t pairWeight = 1U << 0;
inline constexpr std::uint16_t threeWeight = 1U << 3;
inline constexpr std::uint16_t fourWeight = 1U << 6;
inline constexpr std::uint16_t counterMask = 0b111;

constexpr std::int32_t pairLines(std::uint32_t sum) {
    return sum & counterMask;
}
constexpr std::int32_t threeLines(std::uint32_t sum) {
    return (sum >> 3) & counterMask;
}
constexpr std::int32_t fourLines(std::uint32_t sum) {
    return (sum >> 6) & counterMask;
}

// Bit b of a mask stands for neighbour b. Position p (0 to 6) is the place in the line, the new
// disc at position 3, which is always own and never empty.
constexpr bool neighbourSet(std::uint32_t mask, std::int32_t position) {
    const std::int32_t bit = position < reach ? position : position - 1;
    return ((mask >> bit) & 1U) != 0;
}

constexpr bool ownAt(std::uint32_t own, std::int32_t position) {
    return position == reach || neighbourSet(own, position);
}

constexpr bool emptyAt(std::uint32_t empty, std::int32_t position) {
    return position != reach && neighbourSet(empty, position);
}

// Every four-cell stretch of the seven holds the new disc. Within one stretch, four own discs are
// a four, three and an empty cell a three, two and two empty cells a pair; any other cell (the
// other side, the edge) spoils the stretch. The line counts its best stretch only.
constexpr std::uint16_t bestGroup(std::uint32_t own, std::uint32_t empty) {
    std::uint16_t best = noGroup;
    for (std::int32_t start = 0; start + windowLength <= 2 * reach + 1; ++start) {
        std::int32_t owned = 0;
        std::int32_t free = 0;
        for (std::int32_t position = start; position < start + windowLength; ++position) {
            owned += ownAt(own, position) ? 1 : 0;
            free += emptyAt(empty, position) ? 1 : 0;
        }
        std::uint16_t group = noGroup;
        if (owned == 4) {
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

inline constexpr std::uint32_t maskValues = 1U << neighbourCount;

// Indexed by own | empty << 6. Entries where a cell would be both own and empty never occur.
constexpr std::array<std::uint16_t, maskValues * maskValues> makeGroupTable() {
    std::array<std::uint16_t, maskValues * maskValues> table{};
    for (std::uint32_t own = 0; own < maskValues; ++own) {
        for (std::uint32_t empty = 0; empty < maskValues; ++empty) {
            if ((own & empty) == 0) {
                table[own | empty << neighbourCount] = bestGroup(own, empty);
            }
        }
    }
    return table;
}

inline constexpr std::array<std::uint16_t, maskValues* maskValues> groupTable = makeGroupTable();

} // namespace lineWindows
