#include "window/Hint.h"

#include "engine/TieBreak.h"
#include "window/GameState.h"
#include "window/Outcome.h"
#include "window/PositionAnalysis.h"
#include "window/TForm1.h"
#include "window/Turns.h"

#include <algorithm>

namespace Unit1 {
namespace {

int discsOnBoard() {
    return static_cast<int>(
        std::count_if(Board.begin(), Board.end(), [](Cell cell) { return cell != emptyCell; }));
}

void showHintFrom(const solver::Analysis& analysis) {
    const ::ScoreVector scores = scoreVectorOf(analysis);
    const std::int32_t column = pickAmongBest(scores);
    if (column == noColumn) {
        return;
    }
    Form1->StatusBar1->SetSimpleText(hintText(column, scores[column], discsOnBoard()));
    Form1->columnButtons()[column]->SetFocus();
}

} // namespace

void showHint() {
    withAnalysis(sideToMove(), showHintFrom);
}

} // namespace Unit1
