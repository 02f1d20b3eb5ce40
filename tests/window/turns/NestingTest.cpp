#include "TurnFixture.h"
#include "dialogs/HelpBox.h"
#include "dialogs/Showing.h"
#include "dialogs/StatisticsBox.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TScreen.h"
#include "toolkit/graphics/TCanvas.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <cctype>
#include <functional>

using Unit1::Form1;
using Unit1::GameOptions;
using Unit1::GameState;

// Commands dispatched inside a chosen message pump of a turn or of a new game's set-up. Each
// command's row says what it does in each phase of the turn it lands in, as the controls show
// that phase; the pumps are only the places where it is posted.
namespace {

// The man's turn in column 3 that the computer answers pumps this often, and a new game in
// which the computer begins this often (EveryPumpOfATurnShowsItsPhase pins both down).
constexpr int pumpsOfATurn = 34;
constexpr int pumpsOfANewGame = 26;

enum class Command {
    newGame,
    otherColour,
    columnPress,
    bigBoard,
    easyLevel,
    markOff,
    quit,
    statistics,
    howToPlay,
    undo,
    redo,
    hint,
    twoPlayers,
    digitKey,
    downKey,
    showAnalysis,
    perfectComputer,
};

// Presses of OK in the dialog that the last command opened.
int okPresses = 0;

// Opens the dialog through its command and closes it with Enter inside its modal loop; the
// close box behind closes a dialog whose OK failed, so that no test can hang.
template <class Box> void postShowing(Box*& form, void (*open)()) {
    Box& box = Dialogs::createdOnFirstUse(form);
    okPresses = 0;
    box.OKButton->OnClick = [](TObject*) { ++okPresses; };
    open();
    TestSupport::PostKey("Return");
    TestSupport::PostCloseBox(box);
}

// What each command is called and how it is given, in the order of Command.
struct CommandEntry {
    const char* name;
    void (*post)();
};

const CommandEntry& entryOf(Command command) {
    static const CommandEntry entries[] = {
        {"NewGame", [] { TestSupport::PostKey("F2"); }},
        {"OtherColour", [] { TestSupport::PostMenuClick(*Form1->Uomogiallo1); }},
        {"ColumnPress", [] { TestSupport::PostClick(*Form1->BitBtn5); }},
        {"BigBoard", [] { TestSupport::PostKey("F5"); }},
        {"EasyLevel", [] { TestSupport::PostMenuClick(*Form1->Facile1); }},
        {"MarkOff", [] { TestSupport::PostMenuClick(*Form1->Evidenziaultimamossa1); }},
        {"Quit", [] { TestSupport::PostMenuClick(*Form1->Esci1); }},
        {"Statistics",
         [] {
             postShowing(Unit3::StatisticsBox,
                         [] { TestSupport::PostMenuClick(*Form1->Statistiche1); });
         }},
        {"HowToPlay", [] { postShowing(Unit4::HelpBox, [] { TestSupport::PostKey("F1"); }); }},
        {"Undo", [] { TestSupport::PostKey("Ctrl+Z"); }},
        {"Redo", [] { TestSupport::PostKey("Ctrl+Shift+Z"); }},
        {"Hint", [] { TestSupport::PostKey("Ctrl+H"); }},
        {"TwoPlayers", [] { TestSupport::PostMenuClick(*Form1->Duegiocatori1); }},
        {"DigitKey", [] { TestSupport::PostKey("5"); }},
        {"DownKey", [] { TestSupport::PostKey("Down"); }},
        {"ShowAnalysis", [] { TestSupport::PostMenuClick(*Form1->Mostraanalisi1); }},
        {"PerfectComputer", [] { TestSupport::PostMenuClick(*Form1->Computerperfetto1); }},
    };
    return entries[static_cast<int>(command)];
}

const char* commandName(Command command) {
    return entryOf(command).name;
}

// The phases of a turn and of a new game's set-up, as the controls tell them apart.
enum class TurnPhase {
    repainting,      // a new game clears the board; the buttons are as the old game left them
    buttonsDisabled, // the man's disc is placed, or a new game hands the first move over
    searching,       // the computer searches: the hourglass, the guarded items disabled
    computerPlacing, // the computer's disc is placed
    manToMove,       // the buttons are enabled again
};

const char* phaseName(TurnPhase phase) {
    static const char* const names[] = {"Repainting", "ButtonsDisabled", "Searching",
                                        "ComputerPlacing", "ManToMove"};
    return names[static_cast<int>(phase)];
}

// The column buttons, the guarded items (New game, the colours, Two players), the hint (with
// Undo and Redo, it waits for a position at rest) and the cursor.
struct Phase {
    bool buttonsEnabled;
    bool guardedEnabled;
    bool hintEnabled;
    TCursor cursor;
    bool operator==(const Phase&) const = default;
};

void PrintTo(const Phase& phase, std::ostream* out) {
    *out << "buttons " << phase.buttonsEnabled << ", guarded items " << phase.guardedEnabled
         << ", hint " << phase.hintEnabled << ", cursor " << phase.cursor;
}

constexpr Phase buttonsDisabledControls{false, true, false, crDefault};
constexpr Phase searchingControls{false, false, false, crHourGlass};
constexpr Phase computerPlacingControls{false, false, false, crDefault};
constexpr Phase manToMoveControls{true, true, true, crDefault};

Phase shownControls() {
    const bool guarded = Form1->Nuovapartita1->Enabled();
    EXPECT_EQ(Form1->Duegiocatori1->Enabled(), guarded);
    const bool hint = Form1->Suggerimento1->Enabled();
    if (!hint) {
        EXPECT_FALSE(Form1->Annulla1->Enabled());
        EXPECT_FALSE(Form1->Ripeti1->Enabled());
    }
    return {Form1->BitBtn1->Enabled(), guarded, hint, TestSupport::OverrideCursor()};
}

// The phase the window is in now; a mix of controls that belongs to no phase fails the test.
TurnPhase shownPhase() {
    if (GameState.newGameRepaints > 0) {
        return TurnPhase::repainting;
    }
    const Phase controls = shownControls();
    if (controls == buttonsDisabledControls) {
        return TurnPhase::buttonsDisabled;
    }
    if (controls == searchingControls) {
        return TurnPhase::searching;
    }
    if (controls == computerPlacingControls) {
        return TurnPhase::computerPlacing;
    }
    EXPECT_EQ(controls, manToMoveControls) << "controls of no phase";
    return TurnPhase::manToMove;
}

// Posts the command at the start of pump `at`, counting the pumps from the next one, and
// records the phase it lands in.
void postAtPump(Command command, int at, TurnPhase* landedIn = nullptr) {
    TestSupport::SetPumpObserver([command, at, landedIn, pumps = 0]() mutable {
        if (++pumps == at + 1) {
            if (landedIn) {
                *landedIn = shownPhase();
            }
            entryOf(command).post();
        }
    });
}

struct Discs {
    int man = 0;
    int computer = 0;
    bool operator==(const Discs&) const = default;
};

Discs discsOnBoard() {
    Discs discs;
    for (Cell cell : Unit1::Board) {
        discs.man += cell == manCell;
        discs.computer += cell == computerCell;
    }
    return discs;
}

void expectDiscsRestOnOneAnother() {
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        bool above = false;
        for (std::int32_t row = boardRows - 1; row >= 0; --row) {
            const bool empty = Unit1::Board[cellIndex(row, column)] == emptyCell;
            EXPECT_FALSE(above && !empty) << "a floating disc in column " << column;
            above = above || empty;
        }
    }
}

void expectPictureShowsTheBoard() {
    for (std::int32_t row = 0; row < boardRows; ++row) {
        for (std::int32_t column = 0; column < boardColumns; ++column) {
            const Cell cell = Unit1::Board[cellIndex(row, column)];
            const TColor expected = cell == emptyCell ? clWhite
                                    : cell == manCell ? GameOptions.manColor
                                                      : GameOptions.computerColor;
            EXPECT_EQ(TurnTest::discColour(row, column), expected)
                << "cell " << row << "," << column;
        }
    }
}

void expectOneGameInOnePhase() {
    expectDiscsRestOnOneAnother();
    expectPictureShowsTheBoard();
    const bool over = Form1->Label1->Visible();
    EXPECT_NE(Form1->Panel1->Visible(), over);
    for (TBitBtn* button : Form1->columnButtons()) {
        EXPECT_EQ(button->Enabled(), !over);
    }
    EXPECT_TRUE(Form1->Nuovapartita1->Enabled());
    EXPECT_TRUE(Form1->Uomorosso1->Enabled());
    EXPECT_TRUE(Form1->Uomogiallo1->Enabled());
    EXPECT_TRUE(Form1->Duegiocatori1->Enabled());
    EXPECT_EQ(Form1->Suggerimento1->Enabled(), !over);
    EXPECT_EQ(TestSupport::OverrideCursor(), crDefault);
    const Discs discs = discsOnBoard();
    EXPECT_EQ(Unit1::History.moves().size(), static_cast<std::size_t>(discs.man + discs.computer))
        << "the history holds every disc";
    if (GameOptions.twoPlayers) {
        EXPECT_LE(std::abs(discs.man - discs.computer), 1) << "the two sides take turns";
        EXPECT_EQ(Form1->Annulla1->Enabled(), discs.man + discs.computer > 0);
        return;
    }
    EXPECT_EQ(Form1->Annulla1->Enabled(), discs.man > 0);
    if (discs.computer == 0) {
        EXPECT_EQ(GameState.lastMoveRow, -1);
        EXPECT_EQ(GameState.lastMoveColumn, -1);
    } else {
        ASSERT_GE(GameState.lastMoveRow, 0);
        EXPECT_EQ(Unit1::Board[cellIndex(GameState.lastMoveRow, GameState.lastMoveColumn)],
                  computerCell);
    }
    const int turns = GameOptions.computerBegins ? discs.computer - 1 : discs.computer;
    EXPECT_EQ(discs.man, turns) << "the man and the computer take turns";
}

const ::ScoreVector easyScores{-10, -10, -10, -10, -10, -10, -10};
const ::ScoreVector middleScores{-100, -30, -30, -100, -30, -30, -100};

bool guardedItemsEnabledIn(TurnPhase phase) {
    return phase != TurnPhase::searching && phase != TurnPhase::computerPlacing;
}

bool searchStillToRun(TurnPhase phase) {
    return phase < TurnPhase::computerPlacing;
}

// What a command posted into a pump leaves, given the phase it landed in.
struct CommandRow {
    Command command;
    std::function<void(TurnPhase)> expectations;
};

struct NestedCase {
    CommandRow row;
    int pump;
};

void PrintTo(const NestedCase& c, std::ostream* out) {
    *out << commandName(c.row.command) << " at pump " << c.pump;
}

std::vector<NestedCase> everyPump(const std::vector<CommandRow>& rows, int pumps) {
    std::vector<NestedCase> cases;
    for (int pump = 1; pump <= pumps; ++pump) {
        for (const CommandRow& row : rows) {
            cases.push_back({row, pump});
        }
    }
    return cases;
}

std::string caseName(const testing::TestParamInfo<NestedCase>& info) {
    return std::string(commandName(info.param.row.command)) + "AtPump" +
           std::to_string(info.param.pump);
}

void expectNewGame() {
    const bool computerMoves = GameOptions.computerBegins && !GameOptions.twoPlayers;
    EXPECT_EQ(discsOnBoard(), (computerMoves ? Discs{0, 1} : Discs{}));
}

// A command that starts a two-player game where the guarded items are enabled.
void expectTwoPlayersWhereGuarded(TurnPhase phase, Discs otherwise) {
    const bool started = guardedItemsEnabledIn(phase);
    EXPECT_EQ(GameOptions.twoPlayers, started);
    if (started) {
        expectNewGame();
        // The man plays red; the other colour begins where the computer would have.
        EXPECT_EQ(TurnTest::statusText(),
                  GameOptions.computerBegins ? "Yellow to move" : "Red to move");
    } else {
        EXPECT_EQ(discsOnBoard(), otherwise);
    }
}

// The solver answers a hint from its own thread: "Analysing ..." shows until it has.
bool solverAsked() {
    const std::string status = TurnTest::statusText();
    return status.starts_with("Hint: column ") || status == "Analysing ...";
}

void expectHintWhereTheManIsToMove(TurnPhase phase) {
    const bool hinted = solverAsked();
    EXPECT_EQ(hinted, phase == TurnPhase::manToMove) << TurnTest::statusText();
}

// "Show analysis" asks the solver once a side is to move; its answer may still be on the way.
void expectAnalysisAsked() {
    EXPECT_TRUE(GameOptions.showAnalysis);
    const std::string status = TurnTest::statusText();
    EXPECT_TRUE(status == "Analysing ..." || (!status.empty() && std::isdigit(status[0])))
        << status;
}

// The perfect computer's readout of the empty board: only the middle column is best.
const ::ScoreVector emptyBoardBest{0, 0, 0, 1, 0, 0, 0};

// The man's disc in column 3 and the computer's answer.
constexpr Discs turnDiscs{1, 1};

void expectTurnGoesOn() {
    EXPECT_EQ(discsOnBoard(), turnDiscs);
}

// A dialog only shows a window: it opened inside the pump, took the Enter meant for it and
// closed, whatever the turn was doing.
void expectDialogShownAndClosed(const TForm& dialog) {
    EXPECT_EQ(okPresses, 1);
    EXPECT_FALSE(TestSupport::IsShowing(dialog));
}

std::vector<CommandRow> turnRows() {
    return {
        {Command::newGame,
         [](TurnPhase phase) {
             guardedItemsEnabledIn(phase) ? expectNewGame() : expectTurnGoesOn();
         }},
        {Command::otherColour,
         [](TurnPhase phase) {
             guardedItemsEnabledIn(phase) ? expectNewGame() : expectTurnGoesOn();
             EXPECT_EQ(GameOptions.manColor, guardedItemsEnabledIn(phase) ? clYellow : clRed);
         }},
        {Command::columnPress,
         [](TurnPhase phase) {
             EXPECT_EQ(discsOnBoard(), (phase == TurnPhase::manToMove ? Discs{2, 2} : turnDiscs));
         }},
        {Command::bigBoard,
         [](TurnPhase) {
             expectTurnGoesOn();
             EXPECT_EQ(Form1->Image1->Width(), 560);
         }},
        {Command::easyLevel,
         [](TurnPhase phase) {
             expectTurnGoesOn();
             EXPECT_EQ(Unit1::ScoreVector, searchStillToRun(phase) ? easyScores : middleScores);
         }},
        {Command::markOff,
         [](TurnPhase phase) {
             expectTurnGoesOn();
             const bool marked = phase == TurnPhase::manToMove;
             EXPECT_EQ(TurnTest::showsMark(GameState.lastMoveRow, GameState.lastMoveColumn),
                       marked);
         }},
        {Command::quit,
         [](TurnPhase) {
             expectTurnGoesOn();
             EXPECT_FALSE(TestSupport::IsShowing(*Form1));
         }},
        {Command::statistics,
         [](TurnPhase) {
             expectTurnGoesOn();
             expectDialogShownAndClosed(*Unit3::StatisticsBox);
         }},
        {Command::howToPlay,
         [](TurnPhase) {
             expectTurnGoesOn();
             expectDialogShownAndClosed(*Unit4::HelpBox);
         }},
        {Command::undo,
         [](TurnPhase phase) {
             EXPECT_EQ(discsOnBoard(), (phase == TurnPhase::manToMove ? Discs{} : turnDiscs));
         }},
        {Command::redo, [](TurnPhase) { expectTurnGoesOn(); }},
        {Command::hint,
         [](TurnPhase phase) {
             expectTurnGoesOn();
             expectHintWhereTheManIsToMove(phase);
         }},
        {Command::twoPlayers,
         [](TurnPhase phase) { expectTwoPlayersWhereGuarded(phase, turnDiscs); }},
        {Command::digitKey,
         [](TurnPhase phase) {
             EXPECT_EQ(discsOnBoard(), (phase == TurnPhase::manToMove ? Discs{2, 2} : turnDiscs));
         }},
        {Command::downKey,
         [](TurnPhase phase) {
             const bool played = phase == TurnPhase::manToMove;
             EXPECT_EQ(discsOnBoard(), (played ? Discs{2, 2} : turnDiscs));
             EXPECT_EQ(Unit1::Board[cellIndex(4, 3)], played ? manCell : emptyCell)
                 << "the focus is back on the column just played";
         }},
        {Command::showAnalysis,
         [](TurnPhase) {
             expectTurnGoesOn();
             expectAnalysisAsked();
         }},
        {Command::perfectComputer,
         [](TurnPhase phase) {
             expectTurnGoesOn();
             EXPECT_TRUE(GameOptions.computerPerfect);
             EXPECT_EQ(Unit1::ScoreVector == middleScores, !searchStillToRun(phase));
         }},
    };
}

// A new game in which the computer begins, started while a game is in progress: its first
// disc, and the man's disc and the answer of a turn run nested once the buttons are enabled.
std::vector<CommandRow> newGameRows() {
    return {
        {Command::newGame, [](TurnPhase) { expectNewGame(); }},
        {Command::otherColour,
         [](TurnPhase phase) {
             expectNewGame();
             EXPECT_EQ(GameOptions.manColor, guardedItemsEnabledIn(phase) ? clYellow : clRed);
         }},
        {Command::columnPress,
         [](TurnPhase phase) {
             EXPECT_EQ(discsOnBoard(), (phase == TurnPhase::manToMove ? Discs{1, 2} : Discs{0, 1}));
         }},
        {Command::statistics,
         [](TurnPhase) {
             expectNewGame();
             expectDialogShownAndClosed(*Unit3::StatisticsBox);
         }},
        {Command::howToPlay,
         [](TurnPhase) {
             expectNewGame();
             expectDialogShownAndClosed(*Unit4::HelpBox);
         }},
        {Command::undo, [](TurnPhase) { expectNewGame(); }},
        {Command::redo, [](TurnPhase) { expectNewGame(); }},
        {Command::hint,
         [](TurnPhase phase) {
             expectNewGame();
             expectHintWhereTheManIsToMove(phase);
         }},
        {Command::twoPlayers,
         [](TurnPhase phase) {
             expectTwoPlayersWhereGuarded(phase, Discs{0, 1});
         }},
        {Command::digitKey,
         [](TurnPhase phase) {
             EXPECT_EQ(discsOnBoard(), (phase == TurnPhase::manToMove ? Discs{1, 2} : Discs{0, 1}));
         }},
        {Command::showAnalysis,
         [](TurnPhase) {
             expectNewGame();
             expectAnalysisAsked();
         }},
        {Command::perfectComputer,
         [](TurnPhase phase) {
             expectNewGame();
             EXPECT_TRUE(GameOptions.computerPerfect);
             EXPECT_EQ(Unit1::ScoreVector == emptyBoardBest, searchStillToRun(phase));
         }},
    };
}

// How many pumps in a row show each phase.
struct PhaseRun {
    TurnPhase phase;
    int pumps;
};

void PrintTo(TurnPhase phase, std::ostream* out) {
    *out << phaseName(phase);
}

std::vector<TurnPhase> phasesOf(std::initializer_list<PhaseRun> runs) {
    std::vector<TurnPhase> phases;
    for (const PhaseRun& run : runs) {
        phases.insert(phases.end(), run.pumps, run.phase);
    }
    return phases;
}

// The phase at every pump that `act` runs, the one that dispatches its command first.
std::vector<TurnPhase> phasesWhile(const std::function<void()>& act) {
    std::vector<TurnPhase> phases;
    TestSupport::SetPumpObserver([&phases] { phases.push_back(shownPhase()); });
    act();
    TestSupport::SetPumpObserver({});
    return phases;
}

class NestedInANewGameTest : public TurnTest, public testing::WithParamInterface<NestedCase> {
protected:
    NestedInANewGameTest() { Form1->Iniziacomputer1Click(Form1); }

    static void startNewGame() {
        TestSupport::PostKey("F2");
        Application->ProcessMessages();
    }
};

} // namespace

TEST_F(TurnTest, EveryPumpOfATurnShowsItsPhase) {
    const std::vector<TurnPhase> phases = phasesWhile([] { press(3); });
    EXPECT_EQ(phases, phasesOf({{TurnPhase::manToMove, 1},
                                {TurnPhase::buttonsDisabled, 12},
                                {TurnPhase::searching, 1},
                                {TurnPhase::computerPlacing, 20},
                                {TurnPhase::manToMove, 1}}));
    EXPECT_EQ(phases.size(), pumpsOfATurn + 1u);
    EXPECT_TRUE(Form1->Panel1->Visible());
}

TEST_F(NestedInANewGameTest, EveryPumpOfANewGameShowsItsPhase) {
    press(2);
    const std::vector<TurnPhase> phases = phasesWhile(startNewGame);
    EXPECT_EQ(phases, phasesOf({{TurnPhase::manToMove, 1},
                                {TurnPhase::repainting, 1},
                                {TurnPhase::buttonsDisabled, 2},
                                {TurnPhase::searching, 1},
                                {TurnPhase::computerPlacing, 20},
                                {TurnPhase::manToMove, 2}}));
    EXPECT_EQ(phases.size(), pumpsOfANewGame + 1u);
}

class NestedInATurnTest : public TurnTest, public testing::WithParamInterface<NestedCase> {};

TEST_P(NestedInATurnTest, LeavesOneGameInOnePhase) {
    const NestedCase& c = GetParam();
    TurnPhase landedIn{};
    postAtPump(c.row.command, c.pump, &landedIn);
    press(3);
    TestSupport::SetPumpObserver({});
    Application->ProcessMessages();
    SCOPED_TRACE(std::string("landed in ") + phaseName(landedIn));
    c.row.expectations(landedIn);
    if (c.row.command != Command::quit) {
        expectOneGameInOnePhase();
    }
}

INSTANTIATE_TEST_SUITE_P(Pumps, NestedInATurnTest,
                         testing::ValuesIn(everyPump(turnRows(), pumpsOfATurn)), caseName);

TEST_P(NestedInANewGameTest, LeavesOneGameInOnePhase) {
    const NestedCase& c = GetParam();
    press(2);
    ASSERT_EQ(discsOnBoard(), turnDiscs);
    TurnPhase landedIn{};
    postAtPump(c.row.command, c.pump, &landedIn);
    startNewGame();
    TestSupport::SetPumpObserver({});
    Application->ProcessMessages();
    SCOPED_TRACE(std::string("landed in ") + phaseName(landedIn));
    c.row.expectations(landedIn);
    expectOneGameInOnePhase();
}

INSTANTIATE_TEST_SUITE_P(Pumps, NestedInANewGameTest,
                         testing::ValuesIn(everyPump(newGameRows(), pumpsOfANewGame)), caseName);

TEST_F(TurnTest, AColumnPressDuringTheBigBoardRepaintPlaysATurn) {
    postAtPump(Command::columnPress, 1);
    TestSupport::PostKey("F5");
    Application->ProcessMessages();
    TestSupport::SetPumpObserver({});
    EXPECT_EQ(discsOnBoard(), (Discs{1, 1}));
    EXPECT_EQ(Form1->Image1->Width(), 560);
    expectOneGameInOnePhase();
}

TEST_F(TurnTest, QuitInsideATurnEndsTheProgramOnceTheTurnIsOver) {
    postAtPump(Command::quit, 5);
    TestSupport::PostClick(*Form1->BitBtn4);
    Application->Run();
    // The program has ended and destroyed its forms; the tests after this one need the
    // application object again.
    TestSupport::SetPumpObserver({});
    Unit1::Form1 = nullptr;
    TestSupport::Start();
    EXPECT_EQ(discsOnBoard(), (Discs{1, 1})) << "the turn ran to its end";
    EXPECT_NE(readRegistryFile().find("\"ricorsione\"=dword:00000004"), std::string::npos)
        << "the close stored the options";
}
