#include "window/PositionAnalysis.h"

#include "engine/MoveText.h"
#include "toolkit/core/Translated.h"
#include "window/GameState.h"
#include "window/Outcome.h"
#include "window/StatusLine.h"
#include "window/TForm1.h"
#include "window/Turns.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Unit1 {
namespace {

struct KnownAnalysis {
    std::uint64_t position;
    solver::Analysis analysis;
};

// The window's thread only: the analysis known, the position the worker analyses and what waits
// for its answer.
std::optional<KnownAnalysis> known;
std::optional<std::uint64_t> asked;
std::vector<AnalysisUse> waiting;
// Whether the player has asked for a hint or the analysis in this run.
bool askedBefore = false;

// An analysis that takes longer than this tells how far it has come, so that a long wait is
// seen to move; a quick one shows no count, which would only flicker and be read out.
constexpr auto statusPatience = std::chrono::milliseconds(500);

// The window's thread only: how far the asked analysis has come.
struct Progress {
    std::chrono::steady_clock::time_point since;
    int columnsKnown = 0;
    int columns = 0;
};
Progress progress;

bool analysisWanted() {
    return GameOptions.showAnalysis && !GameOptions.debugMode;
}

// Whether the status bar tells the analysis of the position at rest: wanted, with a side to move.
bool analysisShown() {
    return analysisWanted() && Form1->Suggerimento1->Enabled();
}

void display(const solver::Analysis& analysis) {
    if (analysisWanted()) {
        tellAnalysis(analysisText(analysis));
    }
}

int playableColumns(const solver::Position& position) {
    int columns = 0;
    for (int column = 0; column < solver::solverColumns; ++column) {
        columns += position.canPlay(column) ? 1 : 0;
    }
    return columns;
}

// A column's score has come: once the status bar's patience is over, and while the status bar
// waits for this analysis, it tells how many of the columns are known.
void columnScored(int, int) {
    ++progress.columnsKnown;
    const bool told = !waiting.empty() || analysisShown();
    const bool longWait = std::chrono::steady_clock::now() - progress.since >= statusPatience;
    if (told && longWait && progress.columnsKnown < progress.columns) {
        tellAnalysis(
            Translated("Analysing ... %1 of %2 columns",
                       {std::to_string(progress.columnsKnown), std::to_string(progress.columns)}));
    }
}

void answered(const solver::Analysis& analysis) {
    known = KnownAnalysis{*asked, analysis};
    asked.reset();
    display(analysis);
    for (const AnalysisUse& use : std::exchange(waiting, {})) {
        use(analysis);
    }
}

// The analysis of the game's Board for `side` to move when it is known; otherwise the worker
// is asked for it, unless it is already, and the answer is null.
const solver::Analysis* knownOrAsked(Cell side) {
    const std::optional<solver::Position> position = solver::positionFromBoard(Board, side);
    if (!position) {
        return nullptr;
    }
    const std::uint64_t key = position->key();
    if (known && known->position == key) {
        return &known->analysis;
    }
    if (asked != key) {
        forgetAnalysis();
        asked = key;
        progress = Progress{std::chrono::steady_clock::now(), 0, playableColumns(*position)};
        Form1->solverWorker().analyse(*position, answered, columnScored);
    }
    return nullptr;
}

} // namespace

void withAnalysis(Cell side, AnalysisUse use) {
    askedBefore = true;
    if (const solver::Analysis* analysis = knownOrAsked(side)) {
        use(*analysis);
        return;
    }
    if (asked) {
        waiting.push_back(std::move(use));
        tellAnalysis(Translated("Analysing ..."));
    }
}

void forgetOtherPositions() {
    const std::optional<solver::Position> position = solver::positionFromBoard(Board, sideToMove());
    const bool ofThisPosition =
        position && (asked == position->key() || (known && known->position == position->key()));
    if (!ofThisPosition) {
        forgetAnalysis();
    }
}

void applyShowAnalysis(bool on) {
    GameOptions.showAnalysis = on;
    Form1->Mostraanalisi1->SetChecked(on);
}

void forgetAnalysis() {
    Form1->solverWorker().stop();
    known.reset();
    asked.reset();
    waiting.clear();
    untellPosition();
}

void showAnalysis() {
    if (!analysisShown()) {
        return;
    }
    askedBefore = true;
    if (const solver::Analysis* analysis = knownOrAsked(sideToMove())) {
        display(*analysis);
    } else if (asked) {
        tellAnalysis(Translated("Analysing ..."));
    }
}

void analyseAhead() {
    if (askedBefore && Form1->Suggerimento1->Enabled()) {
        knownOrAsked(sideToMove());
    }
}

bool analysisKnown() {
    const std::optional<solver::Position> position = solver::positionFromBoard(Board, sideToMove());
    return position && known && known->position == position->key();
}

void hideAnalysis() {
    untellAnalysis();
}

} // namespace Unit1
