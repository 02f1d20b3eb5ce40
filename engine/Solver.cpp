#include "engine/Solver.h"

#include "engine/OpeningBook.h"
#include "engine/SolverScore.h"

#include <thread>

namespace solver {

namespace {

// The analysis of a position of fewer discs than this searches its columns at once: later, each
// search is too short to repay a thread and a table that starts empty (on a loaded machine, 12
// discs took 68 ms instead of 47 ms at the median).
constexpr int parallelAnalysisMoveCount = 12;

Position after(const Position& position, int column) {
    Position next = position;
    next.play(column);
    return next;
}

// Tells `scored` the score for the side to move of a column whose next position scores
// `afterScore`; nothing when the search was stopped.
void tell(const ColumnScored& scored, int column, const std::optional<int>& afterScore) {
    if (scored && afterScore) {
        scored(column, -*afterScore);
    }
}

int signOf(int score) {
    return (score > 0) - (score < 0);
}

// The score when the game is over or ends with the next disc; nothing when a search must tell.
std::optional<int> settledScore(const Position& position) {
    const int moves = position.moveCount();
    if (position.lastMoveWon()) {
        return lostScore(moves);
    }
    if (position.boardFull()) {
        return drawScore;
    }
    if (position.canWinNext()) {
        return winNowScore(moves);
    }
    return std::nullopt;
}

} // namespace

std::optional<int> Solver::knownScore(const Position& position) {
    table_.prepare();
    if (const auto settled = settledScore(position)) {
        return settled;
    }
    if (book_ != nullptr) {
        return book_->findScore(position);
    }
    return std::nullopt;
}

template <typename Job> std::optional<int> Solver::run(std::stop_token stop, Job job) {
    SolverSearch search(table_, book_, std::move(stop));
    const int score = job(search);
    if (search.stopped()) {
        return std::nullopt;
    }
    return score;
}

std::optional<int> Solver::solve(const Position& position, std::stop_token stop) {
    if (const auto known = knownScore(position)) {
        return known;
    }
    const int moves = position.moveCount();
    return run(std::move(stop), [&](SolverSearch& search) {
        return search.bisect(position, lossNextScore(moves), highestScoreLater(moves));
    });
}

std::optional<int> Solver::solveWeak(const Position& position, std::stop_token stop) {
    if (const auto known = knownScore(position)) {
        return signOf(*known);
    }
    // A window around zero asks only for the side of the draw the score lies on.
    return run(std::move(stop),
               [&](SolverSearch& search) { return signOf(search.negamax(position, -1, 1)); });
}

std::optional<bool> Solver::scoresAtMost(const Position& position, int score,
                                         std::stop_token stop) {
    if (const auto known = knownScore(position)) {
        return *known <= score;
    }
    const std::optional<int> bound = run(std::move(stop), [&](SolverSearch& search) {
        return search.negamax(position, score, score + 1);
    });
    if (!bound) {
        return std::nullopt;
    }
    return *bound <= score;
}

std::vector<std::optional<int>> Solver::solveAtOnce(const Position& position,
                                                    const std::vector<int>& columns,
                                                    std::stop_token stop,
                                                    const ColumnScored& scored) {
    while (helpers_.size() + 1 < columns.size()) {
        helpers_.push_back(std::make_unique<Solver>());
    }
    std::vector<std::optional<int>> scores(columns.size());
    const auto search = [&](Solver& solver, std::size_t index) {
        scores[index] = solver.solve(after(position, columns[index]), stop);
        tell(scored, columns[index], scores[index]);
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t index = 1; index < columns.size(); ++index) {
            Solver& helper = *helpers_[index - 1];
            helper.book_ = book_;
            threads.emplace_back([&, index] { search(helper, index); });
        }
        search(*this, 0);
    }
    return scores;
}

std::optional<Analysis> Solver::analyse(const Position& position, std::stop_token stop,
                                        const ColumnScored& scored) {
    Analysis analysis;
    if (position.lastMoveWon()) {
        return analysis;
    }
    std::vector<int> searched;
    for (int column = 0; column < solverColumns; ++column) {
        if (!position.canPlay(column)) {
            continue;
        }
        if (position.isWinningMove(column)) {
            analysis[column] = winNowScore(position.moveCount());
        } else if (const auto known = knownScore(after(position, column))) {
            analysis[column] = -*known;
        } else if (position.moveCount() < parallelAnalysisMoveCount) {
            searched.push_back(column);
            continue;
        } else {
            const std::optional<int> score = solve(after(position, column), stop);
            if (!score) {
                return std::nullopt;
            }
            analysis[column] = -*score;
        }
        if (scored) {
            scored(column, *analysis[column]);
        }
    }
    if (searched.empty()) {
        return analysis;
    }
    const std::vector<std::optional<int>> scores = solveAtOnce(position, searched, stop, scored);
    for (std::size_t index = 0; index < searched.size(); ++index) {
        if (!scores[index]) {
            return std::nullopt;
        }
        analysis[searched[index]] = -*scores[index];
    }
    return analysis;
}

std::optional<BestColumns> Solver::bestColumns(const Position& position, std::stop_token stop) {
    BestColumns best{};
    if (position.lastMoveWon() || position.boardFull()) {
        return best;
    }
    if (book_ != nullptr) {
        const std::optional<BookEntry> entry = book_->find(position);
        if (entry && entry->bestColumns) {
            return entry->bestColumns;
        }
    }
    const std::optional<int> score = solve(position, stop);
    if (!score) {
        return std::nullopt;
    }
    for (int column = 0; column < solverColumns; ++column) {
        if (!position.canPlay(column)) {
            continue;
        }
        if (position.isWinningMove(column)) {
            best[column] = *score == winNowScore(position.moveCount());
            continue;
        }
        // No column scores above the position, so a column is best when it does not score below.
        const std::optional<bool> atMost = scoresAtMost(after(position, column), -*score, stop);
        if (!atMost) {
            return std::nullopt;
        }
        best[column] = *atMost;
    }
    return best;
}

} // namespace solver
