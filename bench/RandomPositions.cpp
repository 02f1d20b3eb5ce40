#include "bench/RandomPositions.h"

#include <array>
#include <cstdint>
#include <random>

namespace {

constexpr std::uint32_t seed = 20261222;
// Six discs short of a full board: later positions leave the search little to look at, and a
// board this far from full always has an open column.
constexpr std::uint32_t mostDiscs = boardCells - 6;

Cell otherSide(Cell player) {
    return player == manCell ? computerCell : manCell;
}

// A column drawn among those that can take a disc. The draw is a plain remainder of the
// generator's output, so the positions are the same with every standard library.
std::int32_t randomOpenColumn(const Board& board, std::mt19937& random) {
    std::array<std::int32_t, boardColumns> open{};
    std::uint32_t count = 0;
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        if (landingRow(board, column) != noRow) {
            open[count++] = column;
        }
    }
    return open[random() % count];
}

// Plays `discs` random discs so that the computer is to move after them; false when a four ends
// the game on the way.
bool playRandomGame(Board& board, std::uint32_t discs, std::mt19937& random) {
    Cell mover = discs % 2 == 0 ? computerCell : manCell;
    for (std::uint32_t disc = 0; disc < discs; ++disc) {
        const std::int32_t column = randomOpenColumn(board, random);
        const std::int32_t row = landingRow(board, column);
        board[cellIndex(row, column)] = mover;
        if (isWinningMove(board, row, column, mover, nullptr)) {
            return false;
        }
        mover = otherSide(mover);
    }
    return true;
}

} // namespace

std::vector<Board> randomComputerPositions(std::size_t count) {
    std::mt19937 random(seed);
    std::vector<Board> positions;
    positions.reserve(count);
    while (positions.size() < count) {
        Board board{};
        if (playRandomGame(board, random() % (mostDiscs + 1), random)) {
            positions.push_back(board);
        }
    }
    return positions;
}
