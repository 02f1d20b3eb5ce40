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

std::optional<int> Solver::knownScore(const Position& position) {
    table_.prepare();
    if (const auto settled = settledScore(position)) {
        return settled;
    }
    if (book_ != nullptr) {
        return book_->findScore(position.canonicalKey());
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

std::optional<Analysis> Solver::analyse(const Position& position, std::stop_token stop) {
    Analysis analysis;
    if (position.lastMoveWon()) {
        return analysis;
    }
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
        if (!score) {
            return std::nullopt;
        }
        analysis[column] = -*score;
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
        Position next = position;
        next.play(column);
        // No column scores above the position, so a column is best when it does not score below.
        const std::optional<bool> atMost = scoresAtMost(next, -*score, stop);
        if (!atMost) {
            return std::nullopt;
        }
        best[column] = *atMost;
    }
    return best;
}

} // namespace solver
