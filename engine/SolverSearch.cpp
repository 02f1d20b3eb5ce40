#include "engine/SolverSearch.h"

#include "engine/OpeningBook.h"
#include "engine/SolverScore.h"

#include <array>
#include <bit>
#include <optional>

namespace solver {

namespace {

// Positions of this many discs or more are searched without the table: their searches are too
// short to repay a look-up.
constexpr int unrememberedMoveCount = 35;

// Positions of fewer discs than this look up their moves' positions before searching any: nearer
// the end the look-ups seldom settle a position and cost more than they save.
constexpr int lookAheadMoveCount = 32;

// A stop is looked for once every this many positions: often enough to end within a blink,
// rarely enough to cost nothing.
constexpr std::uint64_t stopCheckInterval = 4096;

// The moves of one position, best first: by the threats each leaves standing, then centre
// first. An insertion sort on a fixed array: seven moves at most, and no allocation.
class MoveOrder {
public:
    void add(int column, int threats) {
        int place = count_++;
        while (place > 0 && threats_[place - 1] < threats) {
            columns_[place] = columns_[place - 1];
            threats_[place] = threats_[place - 1];
            --place;
        }
        columns_[place] = column;
        threats_[place] = threats;
    }
    int size() const { return count_; }
    int operator[](int index) const { return columns_[index]; }

private:
    std::array<int, solverColumns> columns_{};
    std::array<int, solverColumns> threats_{};
    int count_ = 0;
};

// Positions of this many discs or more try their moves centre first only: with so few cells left,
// most of them must try every move anyway, and counting the threats would cost more than it saves.
constexpr int plainOrderMoveCount = 35;

MoveOrder orderMoves(const Position& position, Bitboard candidates) {
    MoveOrder order;
    const bool forced = (candidates & (candidates - 1)) == 0; // one move needs no order
    const bool countThreats = !forced && position.moveCount() < plainOrderMoveCount;
    for (const int column : centreFirst) {
        const Bitboard move = candidates & columnCells(column);
        if (move != 0) {
            order.add(column, countThreats ? position.threatsAfter(move) : 0);
        }
    }
    return order;
}

// A move whose position the table already bounds so that the side to move scores at least `beta`
// with it: that score. Looking up every move's position before searching any may settle the
// position without a search, and the look-ups overlap instead of waiting one after another.
std::optional<int> knownCutoff(const TranspositionTable& table, const Position& position,
                               const MoveOrder& order, int beta) {
    for (int index = 0; index < order.size(); ++index) {
        const Bound bound = table.find(position.canonicalKeyAfter(order[index]));
        if (bound.kind == Bound::Kind::upper && -bound.score >= beta) {
            return -bound.score;
        }
    }
    return std::nullopt;
}

// Asks for the table's buckets of the positions after the moves among `candidates`, so that the
// look-ups of knownCutoff, and of those positions' own searches, find them at hand instead of
// each waiting for memory.
void prefetchAfter(const TranspositionTable& table, const Position& position, Bitboard candidates) {
    for (int column = 0; column < solverColumns; ++column) {
        if ((candidates & columnCells(column)) != 0) {
            table.prefetch(position.canonicalKeyAfter(column));
        }
    }
}

} // namespace

SolverSearch::SolverSearch(TranspositionTable& table, const OpeningBook* book, std::stop_token stop)
    : table_(table), book_(book), stop_(std::move(stop)) {}

int SolverSearch::workSince(std::uint64_t nodesBefore) const {
    return static_cast<int>(std::bit_width(nodes_ - nodesBefore));
}

bool SolverSearch::stopRequested() {
    ++nodes_;
    if (nodes_ % stopCheckInterval == 0 && stop_.stop_requested()) {
        stopped_ = true;
    }
    return stopped_;
}

int SolverSearch::negamax(const Position& position, int alpha, int beta) {
    const std::uint64_t nodesBefore = nodes_;
    if (stopRequested()) {
        return drawScore;
    }
    const Bitboard candidates = position.safeMoves();
    const int moves = position.moveCount();
    if (candidates == 0) {
        return lossNextScore(moves);
    }
    if (moves >= solverCells - 2) {
        return drawScore; // neither side can complete four with the last two discs
    }

    const int lowest = lowestScoreLater(moves);
    if (alpha < lowest) {
        alpha = lowest;
        if (alpha >= beta) {
            return alpha;
        }
    }
    int highest = highestScoreLater(moves);
    if (moves + 1 < unrememberedMoveCount) { // the next positions look themselves up
        prefetchAfter(table_, position, candidates);
    }
    const std::uint64_t key = position.canonicalKey();
    if (book_ != nullptr && moves <= book_->deepestMoveCount()) { // deeper, spare the call
        if (const auto score = book_->findScore(position)) {
            return *score;
        }
    }
    const bool remembered = moves < unrememberedMoveCount;
    const Bound known = remembered ? table_.find(key) : Bound{};
    if (known.kind == Bound::Kind::upper && known.score < highest) {
        highest = known.score;
    } else if (known.kind == Bound::Kind::lower && known.score > alpha) {
        alpha = known.score;
        if (alpha >= beta) {
            return alpha;
        }
    }
    if (beta > highest) {
        beta = highest;
        if (alpha >= beta) {
            return beta;
        }
    }

    const MoveOrder order = orderMoves(position, candidates);
    if (moves < lookAheadMoveCount) {
        if (const std::optional<int> cutoff = knownCutoff(table_, position, order, beta)) {
            table_.store(key, {Bound::Kind::lower, *cutoff}, workSince(nodesBefore));
            return *cutoff;
        }
    }
    for (int index = 0; index < order.size(); ++index) {
        Position next = position;
        next.play(order[index]);
        const int score = -negamax(next, -beta, -alpha);
        if (stopped_) {
            return drawScore;
        }
        if (score >= beta) {
            if (remembered) {
                table_.store(key, {Bound::Kind::lower, score}, workSince(nodesBefore));
            }
            return score;
        }
        if (score > alpha) {
            alpha = score;
        }
    }
    if (remembered) {
        table_.store(key, {Bound::Kind::upper, alpha}, workSince(nodesBefore));
    }
    return alpha;
}

int SolverSearch::bisect(const Position& position, int lowest, int highest) {
    // Each probe asks "above `probe`?" with a null window. A probe halfway between the middle
    // and the far end of the range is answered quickly, and its bound narrows the range more
    // than the middle would; probing zero or the middle first was measured to search far more.
    while (lowest < highest && !stopped_) {
        int probe = lowest + (highest - lowest) / 2;
        if (probe <= 0 && lowest / 2 < probe) {
            probe = lowest / 2;
        } else if (probe >= 0 && highest / 2 > probe) {
            probe = highest / 2;
        }
        const int score = negamax(position, probe, probe + 1);
        if (score <= probe) {
            highest = score;
        } else {
            lowest = score;
        }
    }
    return lowest;
}

} // namespace solver
