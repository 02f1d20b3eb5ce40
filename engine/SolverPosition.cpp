#include "engine/SolverPosition.h"

#include <bit>

namespace solver {

namespace {

constexpr Bitboard bottomRow() {
    Bitboard row = 0;
    for (int column = 0; column < solverColumns; ++column) {
        row |= cellBit(column, 0);
    }
    return row;
}

constexpr Bitboard bottomCells = bottomRow();
constexpr Bitboard boardCells = bottomCells * ((Bitboard{1} << solverRows) - 1);
constexpr Bitboard columnMask = (Bitboard{1} << columnBits) - 1;

// The shifts that step along a row and the two diagonals, and those with a column too.
constexpr std::array<int, 3> sidewaysSteps{columnBits, columnBits - 1, columnBits + 1};
constexpr std::array<int, 4> lineSteps{1, columnBits, columnBits - 1, columnBits + 1};

// The empty cells that would complete four for `discs`: for each line, a cell with three of
// them on one side, or two on one side and one on the other.
Bitboard winningCells(Bitboard discs, Bitboard occupied) {
    // A column fills from below: only three beneath count.
    Bitboard cells = (discs << 1) & (discs << 2) & (discs << 3);
    for (const int step : sidewaysSteps) {
        const Bitboard below = (discs << step) & (discs << (2 * step));
        cells |= below & (discs << (3 * step));
        cells |= below & (discs >> step);
        const Bitboard above = (discs >> step) & (discs >> (2 * step));
        cells |= above & (discs >> (3 * step));
        cells |= above & (discs << step);
    }
    return cells & boardCells & ~occupied;
}

Bitboard mirrorColumns(Bitboard bits) {
    Bitboard mirrored = 0;
    for (int column = 0; column < solverColumns; ++column) {
        const Bitboard bitsOfColumn = (bits >> (column * columnBits)) & columnMask;
        mirrored |= bitsOfColumn << ((solverColumns - 1 - column) * columnBits);
    }
    return mirrored;
}

} // namespace

bool hasFour(Bitboard discs) {
    for (const int step : lineSteps) {
        const Bitboard pairs = discs & (discs >> step);
        if ((pairs & (pairs >> (2 * step))) != 0) {
            return true;
        }
    }
    return false;
}

Position::Position(Bitboard moverDiscs, Bitboard otherDiscs)
    : mover_(moverDiscs), occupied_(moverDiscs | otherDiscs), mirrorMover_(mirrorColumns(mover_)),
      mirrorOccupied_(mirrorColumns(occupied_)),
      moves_(static_cast<std::uint8_t>(std::popcount(occupied_))) {
    for (int column = 0; column < solverColumns; ++column) {
        heights_[column] =
            static_cast<std::uint8_t>(std::popcount(occupied_ & columnCells(column)));
    }
}

void Position::play(int column) {
    mover_ ^= occupied_;
    occupied_ |= cellBit(column, heights_[column]);
    mirrorMover_ ^= mirrorOccupied_;
    mirrorOccupied_ |= cellBit(solverColumns - 1 - column, heights_[column]);
    ++heights_[column];
    ++moves_;
}

bool Position::isWinningMove(int column) const {
    return canPlay(column) &&
           (winningCells(mover_, occupied_) & cellBit(column, heights_[column])) != 0;
}

bool Position::canWinNext() const {
    return (winningCells(mover_, occupied_) & landingCells()) != 0;
}

bool Position::lastMoveWon() const {
    return hasFour(mover_ ^ occupied_);
}

Bitboard Position::landingCells() const {
    // A column's discs form one run from the bottom, so adding its bottom bit carries into the
    // first empty cell; a full column carries into the guard row, which the mask drops.
    return (occupied_ + bottomCells) & boardCells;
}

Bitboard Position::safeMoves() const {
    Bitboard moves = landingCells();
    const Bitboard opponentWins = winningCells(mover_ ^ occupied_, occupied_);
    const Bitboard forced = moves & opponentWins;
    if (forced != 0) {
        if ((forced & (forced - 1)) != 0) {
            return 0; // two threats to parry at once
        }
        moves = forced;
    }
    // A disc right under an opponent's winning cell lets the opponent drop onto it.
    return moves & ~(opponentWins >> 1);
}

int Position::threatsAfter(Bitboard move) const {
    // A move leaves few threats: clearing the lowest bit once for each beats a population count
    // on processors without an instruction for one.
    int threats = 0;
    for (Bitboard cells = winningCells(mover_ | move, occupied_ | move); cells != 0;
         cells &= cells - 1) {
        ++threats;
    }
    return threats;
}

} // namespace solver
