#include "window/PerfectPlay.h"

#include "engine/MoveText.h"
#include "engine/TieBreak.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <vector>

namespace Unit1 {
namespace {

bool gameGoesOn(const solver::Position& position) {
    return !position.lastMoveWon() && !position.boardFull();
}

// The positions one disc after `position` in which the game goes on, the likelier first.
std::vector<solver::Position> positionsAfter(const solver::Position& position) {
    std::vector<solver::Position> after;
    for (const int column : solver::centreFirst) {
        if (position.canPlay(column) && !position.isWinningMove(column)) {
            solver::Position next = position;
            next.play(column);
            if (!next.boardFull()) {
                after.push_back(next);
            }
        }
    }
    return after;
}

// Has the worker think about the positions `wanted` gives for the game's Board with `toMove`
// to move, or about nothing when the perfect computer does not play or the game is over.
template <typename Wanted> void thinkAbout(SolverWorker& worker, Cell toMove, Wanted wanted) {
    std::vector<solver::Position> positions;
    const std::optional<solver::Position> position = solver::positionFromBoard(Board, toMove);
    if (GameOptions.computerPerfect && !GameOptions.twoPlayers && position &&
        gameGoesOn(*position)) {
        positions = wanted(*position);
    }
    worker.thinkAhead(std::move(positions));
}

} // namespace

std::int32_t perfectColumn(SolverWorker& worker, ::ScoreVector& scores) {
    scores.fill(fullColumnScore);
    const std::optional<solver::Position> position = solver::positionFromBoard(Board, computerCell);
    if (!position || !gameGoesOn(*position)) {
        return noColumn;
    }
    const solver::BestColumns best = worker.bestColumnsAndWait(*position);
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        if (position->canPlay(column)) {
            scores[column] = best[column] ? 1 : 0;
        }
    }
    return pickAmongBest(scores);
}

void applyComputerPerfect(bool on) {
    GameOptions.computerPerfect = on;
    Form1->Computerperfetto1->SetChecked(on);
}

void thinkAheadOfTheMan(SolverWorker& worker) {
    thinkAbout(worker, manCell, positionsAfter);
}

void thinkAheadOfTheComputer(SolverWorker& worker) {
    thinkAbout(worker, computerCell,
               [](const solver::Position& position) { return std::vector{position}; });
}

} // namespace Unit1
