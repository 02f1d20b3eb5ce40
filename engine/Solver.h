#pragma once

// The exact solver: the score of a position with perfect play by both sides (SolverScore.h
// gives the convention), the score of every column, and the weak form that tells only win, draw
// or loss.
//
// A Solver owns its transposition table, allocated on the first job and reused by every later
// one, so keep one Solver for a thread and give it many jobs. One Solver serves one thread at a
// time; a job on another thread needs a Solver of its own. A job ends early, with nothing, when
// its stop token is asked to stop (from any thread); the table keeps only what was proved.
//
// The analysis of a position near the start searches its columns at once, each on a thread of
// its own with a table of its own (made on the first such analysis and kept): those searches
// take long, and a hint is wanted as soon as can be.

#include "engine/OpeningBook.h"
#include "engine/SolverPosition.h"
#include "engine/SolverSearch.h"
#include "engine/TranspositionTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace solver {

// The score of each column, none for a full column; no column has one once the game is over.
using Analysis = std::array<std::optional<int>, solverColumns>;

// Told the score of each column of an analysis as soon as it is known, on the thread that found
// it: near the start, one of several at once.
using ColumnScored = std::function<void(int column, int score)>;

class Solver {
public:
    // Without a book: every answer comes from the search.
    Solver() = default;
    // The book answers the positions it holds; it must outlive the solver.
    explicit Solver(const OpeningBook& book) : book_(&book) {}

    // A position whose last disc completed four scores as lost; a full board as a draw.
    std::optional<int> solve(const Position& position, std::stop_token stop = {});
    std::optional<Analysis> analyse(const Position& position, std::stop_token stop = {},
                                    const ColumnScored& scored = {});
    // 1 when the side to move wins, 0 for a draw, -1 when it loses.
    std::optional<int> solveWeak(const Position& position, std::stop_token stop = {});
    // The columns whose score is the best of the analysis (the fastest win, else a draw, else
    // the slowest loss), found at a fraction of the analysis's cost: once the position's score
    // is known, a column needs only a yes or no, not its own score; or from the book, which
    // names them for the positions near the start where the computer plays perfectly. None once
    // the game is over.
    std::optional<BestColumns> bestColumns(const Position& position, std::stop_token stop = {});

private:
    // The score when the game is over, ends with the next disc or is in the book.
    std::optional<int> knownScore(const Position& position);
    template <typename Job> std::optional<int> run(std::stop_token stop, Job job);
    // Whether the side to move in `position` scores at most `score`.
    std::optional<bool> scoresAtMost(const Position& position, int score, std::stop_token stop);
    // The scores of the positions after `columns`, the first searched by this solver and each
    // other by a helper of its own on a thread of its own; `scored` hears each column's score for
    // the side to move in `position` as it comes.
    std::vector<std::optional<int>> solveAtOnce(const Position& position,
                                                const std::vector<int>& columns,
                                                std::stop_token stop, const ColumnScored& scored);

    TranspositionTable table_;
    const OpeningBook* book_ = nullptr;
    std::vector<std::unique_ptr<Solver>> helpers_;
};

} // namespace solver
