#pragma once

// The exact solver's position: two 64-bit words (the discs of the side to move, and every disc)
// and the height of each column. Copying one is cheap, so the search plays a move on a copy and
// never takes one back.
//
// Bit numbering, bit column * 7 + height, height 0 at the bottom:
//
//              column
//              0   1   2   3   4   5   6
//   height 6   6  13  20  27  34  41  48    <- always clear: a guard between the columns
//   height 5   5  12  19  26  33  40  47    <- top
//   height 4   4  11  18  25  32  39  46
//   height 3   3  10  17  24  31  38  45
//   height 2   2   9  16  23  30  37  44
//   height 1   1   8  15  22  29  36  43
//   height 0   0   7  14  21  28  35  42    <- bottom: discs come to rest here first
//
// The clear guard row lets one shift look along a row (7), a column (1) or a diagonal (6, 8)
// without a line wrapping from the top of one column into the bottom of the next.

#include <array>
#include <cstdint>

namespace solver {

using Bitboard = std::uint64_t;

inline constexpr int solverColumns = 7;
inline constexpr int solverRows = 6;
inline constexpr int solverCells = solverColumns * solverRows;
inline constexpr int columnBits = solverRows + 1;

// The columns from the middle outwards: those nearer the middle take part in more lines, so they
// are the likelier moves.
inline constexpr std::array<int, solverColumns> centreFirst{3, 2, 4, 1, 5, 0, 6};

// The bit of the cell at `height` in `column`.
constexpr Bitboard cellBit(int column, int height) {
    return Bitboard{1} << (column * columnBits + height);
}

class Position {
public:
    // The empty board, the side that begins to move.
    Position() = default;
    // The position with these discs, the side to move holding `moverDiscs`. Each column's discs
    // must form one run from the bottom, and the two sets must not meet.
    Position(Bitboard moverDiscs, Bitboard otherDiscs);

    bool canPlay(int column) const { return heights_[column] < solverRows; }
    // Drops a disc of the side to move into `column`, which must not be full; the other side is
    // then to move.
    void play(int column);
    // Whether a disc of the side to move dropped into `column` (not full) completes four.
    bool isWinningMove(int column) const;
    // Whether the side to move can complete four with its next disc.
    bool canWinNext() const;
    // Whether the side that moved last completed four: the game is over.
    bool lastMoveWon() const;
    bool boardFull() const { return moves_ == solverCells; }

    int moveCount() const { return moves_; }
    int height(int column) const { return heights_[column]; }
    // The discs of the side to move, and every disc.
    Bitboard moverDiscs() const { return mover_; }
    Bitboard occupied() const { return occupied_; }

    // A number below 2^49 that tells this position from every other one.
    std::uint64_t key() const { return mover_ + occupied_; }
    // The smaller of the keys of this position and of its mirror image: a position and its
    // mirror image have the same score. The sum of a key never carries from one column's seven
    // bits into the next, so the mirror image's key is the key mirrored.
    std::uint64_t canonicalKey() const {
        const std::uint64_t mirrorKey = mirrorMover_ + mirrorOccupied_;
        return key() < mirrorKey ? key() : mirrorKey;
    }

    // The canonical key of the position after a disc of the side to move drops into `column`,
    // which must not be full.
    std::uint64_t canonicalKeyAfter(int column) const {
        const int height = heights_[column];
        const std::uint64_t next = (mover_ ^ occupied_) + (occupied_ | cellBit(column, height));
        const std::uint64_t mirrorNext =
            (mirrorMover_ ^ mirrorOccupied_) +
            (mirrorOccupied_ | cellBit(solverColumns - 1 - column, height));
        return next < mirrorNext ? next : mirrorNext;
    }

    // The cells where a disc of the side to move may land without letting the other side
    // complete four with its answer; none when every move loses at once.
    Bitboard safeMoves() const;
    // How many empty cells would complete four for the side to move after it drops into the
    // cell `move`: the threats that move leaves standing.
    int threatsAfter(Bitboard move) const;

    friend bool operator==(const Position&, const Position&) = default;

private:
    Bitboard landingCells() const;

    Bitboard mover_ = 0;
    Bitboard occupied_ = 0;
    // Kept as the game goes, so that the canonical key costs no mirroring.
    Bitboard mirrorMover_ = 0;
    Bitboard mirrorOccupied_ = 0;
    std::array<std::uint8_t, solverColumns> heights_{};
    std::uint8_t moves_ = 0;
};

// Whether `discs` hold four in a row.
bool hasFour(Bitboard discs);

// Every playable cell of `column`.
constexpr Bitboard columnCells(int column) {
    return ((Bitboard{1} << solverRows) - 1) << (column * columnBits);
}

} // namespace solver
