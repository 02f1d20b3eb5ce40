#include "window/PerfectPlay.h"

#include "engine/MoveText.h"
#include "engine/TieBreak.h"
#include "window/GameState.h"
#include "window/TForm1.h"

namespace Unit1 {

std::int32_t perfectColumn(SolverWorker& worker, ::ScoreVector& scores) {
    scores.fill(fullColumnScore);
    const std::optional<solver::Position> position = solver::positionFromBoard(Board, computerCell);
    if (!position || position->lastMoveWon() || position->boardFull()) {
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

} // namespace Unit1
