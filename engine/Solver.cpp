#include "engine/Solver.h"

#include "engine/OpeningBook.h"
#include "engine/SolverScore.h"

namespace solver {

namespace {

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

template <typename Job> std::optional<int> Solver::run(std::stop_token stop, Job job) {
    SolverSearch search(table_, book_, std::move(stop));
    const int score = job(search);
    nodes_ += search.nodeCount();
    if (search.stopped()) {
        return std::nullopt;
    }
    return score;
}

std::optional<int> Solver::solve(const Position& position, std::stop_token stop) {
    table_.prepare();
    nodes_ = 0;
    if (const auto settled = settledScore(position)) {
        return settled;
    }
    if (book_ != nullptr) {
        if (const auto known = book_->find(position)) {
            return known;
        }
    }
    const int moves = position.moveCount();
    return run(std::move(stop), [&](SolverSearch& search) {
        return search.bisect(position, lossNextScore(moves), highestScoreLater(moves));
    });
}

std::optional<int> Solver::solveWeak(const Position& position, std::stop_token stop) {
    table_.prepare();
    nodes_ = 0;
    if (const auto settled = settledScore(position)) {
        return signOf(*settled);
    }
    if (book_ != nullptr) {
        if (const auto known = book_->find(position)) {
            return signOf(*known);
        }
    }
    // A window around zero asks only for the side of the draw the score lies on.
    return run(std::move(stop),
               [&](SolverSearch& search) { return signOf(search.negamax(position, -1, 1)); });
}

std::optional<Analysis> Solver::analyse(const Position& position, std::stop_token stop) {
    Analysis analysis;
    if (position.lastMoveWon()) {
        return analysis;
    }
    std::uint64_t nodes = 0;
    for (int column = 0; column < solverColumns; ++column) {
        if (!position.canPlay(column)) {
            continue;
        }
        if (position.isWinningMove(column)) {
            analysis[column] = winNowScore(position.moveCount());
            continue;
        }
        Position next = position;
        next.play(column);
        const std::optional<int> score = solve(next, stop);
        nodes += nodes_;
        if (!score) {
            return std::nullopt;
        }
        analysis[column] = -*score;
    }
    nodes_ = nodes;
    return analysis;
}

} // namespace solver
