#include "window/Hint.h"

#include "engine/MoveText.h"
#include "engine/TieBreak.h"
#include "window/GameState.h"
#include "window/Outcome.h"
#include "window/PositionAnalysis.h"
#include "window/StatusLine.h"
#include "window/TForm1.h"
#include "window/Turns.h"

namespace Unit1 {
namespace {

void showHintFrom(const solver::Analysis& analysis) {
    const ::ScoreVector scores = scoreVectorOf(analysis);
    const std::int32_t column = pickAmongBest(scores);
    if (column == noColumn) {
        return;
    }
    // The board is still the one analysed, a position (a change would have dropped this call).
    const int discs = solver::positionFromBoard(Board, sideToMove())->moveCount();
    tellHint(hintText(column, scores[column], discs));
    Form1->columnButtons()[column]->SetFocus();
}

} // namespace

void showHint() {
    withAnalysis(sideToMove(), showHintFrom);
}

} // namespace Unit1
