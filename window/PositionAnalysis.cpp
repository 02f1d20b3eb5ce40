#include "window/PositionAnalysis.h"

#include "engine/MoveText.h"
#include "toolkit/Translated.h"
#include "window/GameState.h"
#include "window/Outcome.h"
#include "window/TForm1.h"
#include "window/Turns.h"
#include "window/TwoPlayers.h"

#include <optional>
#include <utility>
#include <vector>

namespace Unit1 {
namespace {

struct KnownAnalysis {
    std::uint64_t position;
    solver::Analysis analysis;
};

// The window's thread only: the analysis known, the position the worker analyses, what waits
// for its answer, and the last text "Show analysis" put in the status bar.
std::optional<KnownAnalysis> known;
std::optional<std::uint64_t> asked;
std::vector<AnalysisUse> waiting;
std::string shownText;

bool analysisWanted() {
    return GameOptions.showAnalysis && !GameOptions.debugMode;
}

void showText(const std::string& text) {
    shownText = text;
    Form1->StatusBar1->SetSimpleText(text);
}

void display(const solver::Analysis& analysis) {
    if (analysisWanted()) {
        showText(analysisText(analysis));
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
        Form1->solverWorker().analyse(*position, answered);
    }
    return nullptr;
}

} // namespace

void withAnalysis(Cell side, AnalysisUse use) {
    if (const solver::Analysis* analysis = knownOrAsked(side)) {
        use(*analysis);
        return;
    }
    if (asked) {
        waiting.push_back(std::move(use));
        Form1->StatusBar1->SetSimpleText(Translated("Analysing ..."));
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
}

void showAnalysis() {
    if (!analysisWanted() || !Form1->Suggerimento1->Enabled()) {
        return;
    }
    if (const solver::Analysis* analysis = knownOrAsked(sideToMove())) {
        display(*analysis);
    } else if (asked) {
        showText(Translated("Analysing ..."));
    }
}

void hideAnalysis() {
    if (Form1->StatusBar1->SimpleText() == shownText) {
        Form1->StatusBar1->SetSimpleText(restingStatusText());
    }
}

} // namespace Unit1
