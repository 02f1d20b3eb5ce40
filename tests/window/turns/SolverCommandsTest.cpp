#include "Players.h"
#include "TurnFixture.h"
#include "engine/MoveText.h"
#include "engine/Solver.h"
#include "toolkit/core/TApplication.h"
#include "window/GameState.h"
#include "window/PositionAnalysis.h"
#include "window/TForm1.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <regex>
#include <thread>
#include <utility>
#include <vector>

using Unit1::Form1;

// Hint, "Show analysis" and "Computer plays perfectly" ask the exact solver, which works on a
// thread of its own. The positions are given as the columns played, the man first; the scores
// they end in come from the solver's own position sets.
namespace {

struct HintCase {
    const char* moves;
    const char* hint;
    std::int32_t column;
};

struct AnalysisCase {
    const char* moves;
    const char* analysis;
};

// The first of these analyses, which the stale-answer test must never see.
const AnalysisCase analysisCases[] = {
    {"5134651253662732", "4 5 win \u00b7 1 2 3 6 7 lose"},
    {"111175655311372455", "2 3 4 6 win \u00b7 5 7 draw"},
};

} // namespace

TEST_F(TurnTest, HintNamesTheBestColumnAndHowTheGameThenEnds) {
    const HintCase cases[] = {
        {"5134651253662732", "Hint: column 4 (wins in 2 moves)", 3},
        {"573113543174636146", "Hint: column 5 (wins in 7 moves)", 4},
        {"2523121637117562571635445226", "Hint: column 3 (draws)", 2},
        {"7411623673676334767443", "Hint: column 2 (loses in 2 moves)", 1},
    };
    for (const HintCase& c : cases) {
        setMoves(c.moves);
        type("Ctrl+H");
        ASSERT_TRUE(awaitSolver()) << c.moves;
        EXPECT_EQ(statusText(), c.hint) << c.moves;
        EXPECT_TRUE(Form1->columnButtons()[c.column]->Focused()) << c.moves;
    }
}

// A hint belongs to the position it was given for: it goes when a disc drops (after the
// computer's answer too), on Undo, on Redo and with a new game.
TEST_F(TurnTest, AHintGoesWhenThePositionChanges) {
    const struct {
        const char* change;
        std::vector<const char*> before;
        std::function<void()> act;
    } cases[] = {
        {"a disc", {}, [] { press(1); }},
        {"Undo", {}, [] { type("Ctrl+Z"); }},
        {"Redo", {"Ctrl+Z"}, [] { type("Ctrl+Shift+Z"); }},
        {"a new game", {}, [] { type("F2"); }},
    };
    for (const auto& [change, before, act] : cases) {
        SCOPED_TRACE(change);
        type("F2");
        setMoves(analysisCases[1].moves);
        press(1);
        for (const char* key : before) {
            type(key);
        }
        type("Ctrl+H");
        ASSERT_TRUE(awaitSolver());
        ASSERT_TRUE(statusText().starts_with("Hint: column ")) << statusText();
        act();
        EXPECT_EQ(statusText(), "");
    }
}

namespace {

// Pumps until the analysis of the position at rest is known, for at most `wait`.
bool analysedWithin(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!Unit1::analysisKnown() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Application->ProcessMessages();
    }
    return Unit1::analysisKnown();
}

} // namespace

// A player who has asked for a hint finds the next position analysed before he asks again: the
// worker takes it up as soon as the computer's disc has landed. One who never asked spends
// nothing on it.
TEST_F(TurnTest, AfterAHintEachPositionAtRestIsAnalysedBeforeItIsAsked) {
    setMoves(analysisCases[1].moves);
    press(1);
    EXPECT_FALSE(analysedWithin(std::chrono::milliseconds(200))) << "no hint asked yet";

    type("Ctrl+H");
    ASSERT_TRUE(awaitSolver());
    press(1);
    ASSERT_TRUE(analysedWithin(std::chrono::seconds(30)));
    EXPECT_EQ(statusText(), "") << "worked out unseen";
    type("Ctrl+H");
    EXPECT_TRUE(statusText().starts_with("Hint: column ")) << "at once: " << statusText();
}

TEST_F(TurnTest, ShowAnalysisTellsTheOutcomeOfEveryColumn) {
    Form1->Mostraanalisi1Click(Form1);
    EXPECT_TRUE(Form1->Mostraanalisi1->Checked());
    for (const AnalysisCase& c : analysisCases) {
        setMoves(c.moves);
        Form1->Mostraanalisi1Click(Form1);
        Form1->Mostraanalisi1Click(Form1);
        EXPECT_EQ(statusText(), "Analysing ...") << c.moves;
        ASSERT_TRUE(awaitSolver()) << c.moves;
        EXPECT_EQ(statusText(), c.analysis);
    }
    Form1->Mostraanalisi1Click(Form1);
    EXPECT_EQ(statusText(), "") << "turned off, the analysis goes";
}

// Past the books (twelve discs and more), the analysis of one of the slowest positions of twelve
// discs takes the checked build more than the status bar's patience: the count of the columns
// known comes as they come, and the analysis after them.
TEST_F(TurnTest, ALongAnalysisTellsHowManyColumnsItKnows) {
    setMoves("175257637211");
    std::vector<std::string> shown;
    TestSupport::SetPumpObserver([&shown] { shown.push_back(statusText()); });
    Form1->Mostraanalisi1Click(Form1);
    const bool done = awaitSolver();
    TestSupport::SetPumpObserver({});
    ASSERT_TRUE(done);
    const std::regex count("Analysing \\.\\.\\. [1-6] of 7 columns");
    EXPECT_TRUE(
        std::any_of(shown.begin(), shown.end(),
                    [&count](const std::string& text) { return std::regex_match(text, count); }))
        << "no count among " << shown.size() << " texts";
    EXPECT_TRUE(std::regex_match(statusText(), std::regex(".* (wins?|draws?|lose|loses)")))
        << statusText();
}

TEST_F(TurnTest, TheDebugReadoutKeepsTheStatusBar) {
    Form1->debug1Click(Form1);
    Form1->Mostraanalisi1Click(Form1);
    press(0);
    const std::string readout = statusText();
    EXPECT_EQ(std::count(readout.begin(), readout.end(), '/'), 6) << readout;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Application->ProcessMessages();
    EXPECT_EQ(statusText(), readout);
}

TEST_F(TurnTest, TheWindowAnswersAtOnceWhileALongAnalysisRuns) {
    // Past the books: far more than a blink for the solver.
    setMoves("175257637211");
    Form1->Mostraanalisi1Click(Form1);
    ASSERT_EQ(statusText(), "Analysing ...");
    TestSupport::PostMenuClick(*Form1->Evidenziaultimamossa1);
    Application->ProcessMessages();
    EXPECT_FALSE(Unit1::GameOptions.markLastMove) << "the menu command ran";
    EXPECT_EQ(statusText(), "Analysing ...") << "while the analysis still runs";
    // A new game stops it: its own analysis, from the opening book, follows.
    type("F2");
    EXPECT_NE(statusText(), "") << "the new game's position is analysed";
}

TEST_F(TurnTest, AnAnswerOvertakenByAMoveIsDropped) {
    const AnalysisCase& overtaken = analysisCases[0];
    setMoves(overtaken.moves);
    Form1->Mostraanalisi1Click(Form1);
    // The man's disc waits in the queue before the answer can come; the answer comes while
    // the window sleeps, and waits behind it.
    TestSupport::PostClick(*Form1->BitBtn5);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::vector<std::string> shown;
    TestSupport::SetPumpObserver([&shown] { shown.push_back(statusText()); });
    Application->ProcessMessages();
    TestSupport::SetPumpObserver({});
    ASSERT_TRUE(awaitSolver());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), overtaken.analysis), 0);
    EXPECT_NE(statusText(), overtaken.analysis);
}

TEST_F(TurnTest, ThePerfectComputerBeginsInTheMiddleAndIsNeverBeaten) {
    Form1->Computerperfetto1Click(Form1);
    Form1->Iniziacomputer1Click(Form1);
    type("F2");
    EXPECT_EQ(Unit1::Board[cellIndex(boardRows - 1, 3)], computerCell) << "its first disc";

    // Positions the man cannot win with perfect play, he to move, played to their end.
    struct Game {
        const char* moves;
        const char* man;
        std::int32_t (*column)();
    };
    const Game games[] = {
        {"7411623673676334767443", "the leftmost column", leftmostFreeColumn},
        {"7411623673676334767443", "a win when there is one, else Easy's column", easyManColumn},
        {"2523121637117562571635445226", "the leftmost column", leftmostFreeColumn},
        {"2523121637117562571635445226", "a win when there is one, else Easy's column",
         easyManColumn},
    };
    Form1->Iniziauomo1Click(Form1);
    for (const Game& game : games) {
        type("F2");
        setMoves(game.moves);
        while (shownResult().empty()) {
            press(game.column());
        }
        EXPECT_NE(shownResult(), "You won !") << game.moves << ", " << game.man;
    }
}

TEST_F(TurnTest, ThePerfectComputerThinksAheadOnTheMansTime) {
    Form1->Computerperfetto1Click(Form1);
    setMoves("111175655311372455");
    press(1);
    const std::optional<solver::Position> atRest = solver::positionFromBoard(Unit1::Board, manCell);
    ASSERT_TRUE(atRest);
    std::vector<std::pair<std::int32_t, solver::Position>> replies;
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        if (atRest->canPlay(column) && !atRest->isWinningMove(column)) {
            solver::Position reply = *atRest;
            reply.play(column);
            replies.emplace_back(column, reply);
        }
    }
    ASSERT_FALSE(replies.empty());
    const auto allReady = [&replies] {
        return std::all_of(replies.begin(), replies.end(), [](const auto& reply) {
            return Form1->solverWorker().hasThoughtOut(reply.second);
        });
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!allReady() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Application->ProcessMessages();
    }
    ASSERT_TRUE(allReady()) << "every reply thought out while the man waits";

    // The answer ready for his column is the one the solver gives for it afresh.
    const auto& [column, reply] = replies.back();
    const std::optional<solver::BestColumns> best = solver::Solver().bestColumns(reply);
    ASSERT_TRUE(best);
    press(column);
    for (std::int32_t answer = 0; answer < boardColumns; ++answer) {
        if (reply.canPlay(answer)) {
            EXPECT_EQ(Unit1::ScoreVector[answer], (*best)[answer] ? 1 : 0) << answer + 1;
        }
    }
}

TEST_F(TurnTest, TurnedOffThePerfectComputerPlaysTheLevelAgain) {
    Form1->Computerperfetto1Click(Form1);
    Form1->Computerperfetto1Click(Form1);
    EXPECT_FALSE(Form1->Computerperfetto1->Checked());
    EXPECT_TRUE(Form1->Mediomicatanto1->Checked());
    ::Board afterMan = Unit1::Board;
    afterMan[cellIndex(boardRows - 1, 2)] = manCell;
    ::ScoreVector levelScores{};
    chooseColumn(afterMan, computerCell, Unit1::middleDepth, &levelScores);
    press(2);
    EXPECT_EQ(Unit1::ScoreVector, levelScores);
}
