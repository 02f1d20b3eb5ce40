/*
 * Replays the moves on a grid, then scores the position by plain negamax: each call tries every
 * column that is not full and negates what the opponent gets from the reply. One grid serves the
 * whole recursion, so each column must be undone before the next is tried.
 */
#include "tests/engine/solver/PlainSearch.h"

#include <algorithm>
#include <array>

namespace {

constexpr int columns = 7;
constexpr int rows = 6;
constexpr int cells = columns * rows;

// cell[column][height], 0 empty, 1 the side that began, 2 the other.
struct Grid {
    std::array<std::array<int, rows>, columns> cell{};
    std::array<int, columns> height{};
    int discs = 0;

    int sideToMove() const { return discs % 2 + 1; }
};

// Cells off the board read as 0, which is neither side, so a run stops at the edge.
int owner(const Grid& grid, int column, int height) {
    if (column < 0 || column >= columns || height < 0 || height >= rows) {
        return 0;
    }
    return grid.cell[column][height];
}

// Whether the disc at (column, height) is part of four of its side.
bool inFour(const Grid& grid, int column, int height) {
    const int side = grid.cell[column][height];
    constexpr int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& direction : directions) {
        // The disc itself counts as 1 and the run grows both ways from it, so its place within the
        // four does not matter.
        int run = 1;
        for (const int sign : {1, -1}) {
            for (int step = 1; owner(grid, column + sign * step * direction[0],
                                     height + sign * step * direction[1]) == side;
                 ++step) {
                ++run;
            }
        }
        if (run >= 4) {
            return true;
        }
    }
    return false;
}

// The disc count of the side to move when it completes four with its next disc.
int winScore(const Grid& grid) {
    // With 6 discs down the winning disc is the side's 4th, and the score 21 + 1 - 4 = 18.
    const int ownDisc = grid.discs / 2 + 1;
    return cells / 2 + 1 - ownDisc;
}

int exhaustive(Grid& grid) {
    if (grid.discs == cells) {
        return 0;
    }
    int best = -cells;
    for (int column = 0; column < columns; ++column) {
        if (grid.height[column] == rows) {
            continue;
        }
        const int height = grid.height[column];
        grid.cell[column][height] = grid.sideToMove();
        int score = 0;
        // Tested before the disc count grows, as winScore counts the discs down before the winning
        // one.
        if (inFour(grid, column, height)) {
            score = winScore(grid);
        } else {
            ++grid.height[column];
            ++grid.discs;
            score = -exhaustive(grid);
            --grid.discs;
            --grid.height[column];
        }
        grid.cell[column][height] = 0;
        best = std::max(best, score);
    }
    return best;
}

} // namespace

int plainScore(std::string_view moves) {
    Grid grid;
    for (const char move : moves) {
        const int column = move - '1';
        // The side to move follows from the disc count, so the count may grow only after the disc
        // is placed.
        grid.cell[column][grid.height[column]++] = grid.sideToMove();
        ++grid.discs;
    }
    return exhaustive(grid);
}
