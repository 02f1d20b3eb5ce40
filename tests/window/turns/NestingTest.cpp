#include "TurnFixture.h"
#include "toolkit/TApplication.h"
#include "toolkit/TCanvas.h"
#include "toolkit/TScreen.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <functional>

using Unit1::Form1;
using Unit1::GameOptions;
using Unit1::GameState;

// Commands dispatched inside a chosen message pump of a turn or of a new game's set-up. The
// pumps of the man's turn in column 3 that the computer answers, counted from 1:
//   1 the buttons disabled (step 2), 2-11 the man's blink, 12 the buttons disabled again,
//   13 just before the search, 14-33 the computer's blink, 34 the buttons enabled again.
namespace {

constexpr int beforeTheSearch = 13;
constexpr int buttonsEnabledAgain = 34;

enum class Command { newGame, otherColour, columnPress, bigBoard, easyLevel, markOff, quit };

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
    };
    return entries[static_cast<int>(command)];
}

void post(Command command) {
    entryOf(command).post();
}

const char* commandName(Command command) {
    return entryOf(command).name;
}

// Posts the command at the start of pump `at`, counting the pumps from the next one.
void postAtPump(Command command, int at) {
    TestSupport::SetPumpObserver([command, at, pumps = 0]() mutable {
        if (++pumps == at + 1) {
            post(command);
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
            const bool empty = Unit1::Board[row * boardColumns + column] == emptyCell;
            EXPECT_FALSE(above && !empty) << "a floating disc in column " << column;
            above = above || empty;
        }
    }
}

// What the picture shows in a cell, away from its centre so that neither the mark nor a
// victory line is in the way.
TColor shownDisc(std::int32_t row, std::int32_t column) {
    const int cellSize = Form1->Image1->Width() / boardColumns;
    const int x = column * cellSize + cellSize / 2 + cellSize / 4;
    const int y = row * cellSize + cellSize / 2 - cellSize / 8;
    return Form1->Image1->Canvas()->Pixel(x, y);
}

void expectPictureShowsTheBoard() {
    for (std::int32_t row = 0; row < boardRows; ++row) {
        for (std::int32_t column = 0; column < boardColumns; ++column) {
            const Cell cell = Unit1::Board[row * boardColumns + column];
            const TColor expected = cell == emptyCell ? clWhite
                                    : cell == manCell ? GameOptions.manColor
                                                      : GameOptions.computerColor;
            EXPECT_EQ(shownDisc(row, column), expected) << "cell " << row << "," << column;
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
    EXPECT_EQ(TestSupport::OverrideCursor(), crDefault);
    const Discs discs = discsOnBoard();
    if (discs.computer == 0) {
        EXPECT_EQ(GameState.lastMoveRow, -1);
        EXPECT_EQ(GameState.lastMoveColumn, -1);
    } else {
        ASSERT_GE(GameState.lastMoveRow, 0);
        EXPECT_EQ(Unit1::Board[GameState.lastMoveRow * boardColumns + GameState.lastMoveColumn],
                  computerCell);
    }
    const int turns = GameOptions.computerBegins ? discs.computer - 1 : discs.computer;
    EXPECT_EQ(discs.man, turns) << "the man and the computer take turns";
}

const ::ScoreVector easyScores{-10, -10, -10, -10, -10, -10, -10};
const ::ScoreVector middleScores{-100, -30, -30, -100, -30, -30, -100};

struct TurnCase {
    Command command;
    int pump;
    std::function<void()> expectations;
};

void expectNewGame() {
    EXPECT_EQ(discsOnBoard(), Discs{});
}
void expectTurnGoesOn() {
    EXPECT_EQ(discsOnBoard(), (Discs{1, 1}));
}

std::vector<TurnCase> turnCases() {
    std::vector<TurnCase> cases;
    for (int pump = 1; pump <= buttonsEnabledAgain; ++pump) {
        const bool guardedEnabled = pump < beforeTheSearch || pump == buttonsEnabledAgain;
        const bool buttonsEnabled = pump == buttonsEnabledAgain;
        cases.push_back(
            {Command::newGame, pump, guardedEnabled ? expectNewGame : expectTurnGoesOn});
        cases.push_back({Command::otherColour, pump, [guardedEnabled] {
                             guardedEnabled ? expectNewGame() : expectTurnGoesOn();
                             EXPECT_EQ(GameOptions.manColor, guardedEnabled ? clYellow : clRed);
                         }});
        cases.push_back(
            {Command::columnPress, pump, [buttonsEnabled] {
                 EXPECT_EQ(discsOnBoard(), (buttonsEnabled ? Discs{2, 2} : Discs{1, 1}));
             }});
        cases.push_back({Command::bigBoard, pump, [] {
                             expectTurnGoesOn();
                             EXPECT_EQ(Form1->Image1->Width(), 560);
                         }});
        cases.push_back({Command::easyLevel, pump, [pump] {
                             expectTurnGoesOn();
                             EXPECT_EQ(Unit1::ScoreVector,
                                       pump <= beforeTheSearch ? easyScores : middleScores);
                         }});
        cases.push_back(
            {Command::markOff, pump, [pump] {
                 expectTurnGoesOn();
                 const bool marked = pump == buttonsEnabledAgain;
                 EXPECT_EQ(TurnTest::showsMark(GameState.lastMoveRow, GameState.lastMoveColumn),
                           marked);
             }});
        cases.push_back({Command::quit, pump, [] {
                             expectTurnGoesOn();
                             EXPECT_FALSE(TestSupport::IsShowing(*Form1));
                         }});
    }
    return cases;
}

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << commandName(c.command) << " at pump " << c.pump;
}

struct Phase {
    bool buttonsEnabled;
    bool guardedEnabled;
    TCursor cursor;
    bool operator==(const Phase&) const = default;
};

void PrintTo(const Phase& phase, std::ostream* out) {
    *out << "buttons " << phase.buttonsEnabled << ", guarded items " << phase.guardedEnabled
         << ", cursor " << phase.cursor;
}

Phase shownPhase() {
    return {Form1->BitBtn1->Enabled(), Form1->Nuovapartita1->Enabled(),
            TestSupport::OverrideCursor()};
}

} // namespace

TEST_F(TurnTest, EveryPumpOfATurnShowsItsPhase) {
    std::vector<Phase> phases;
    TestSupport::SetPumpObserver([&phases] { phases.push_back(shownPhase()); });
    press(3);
    TestSupport::SetPumpObserver({});
    ASSERT_EQ(phases.size(), buttonsEnabledAgain + 1u);
    constexpr Phase manPlaced{false, true, crDefault};
    constexpr Phase searching{false, false, crHourGlass};
    constexpr Phase computerPlaced{false, false, crDefault};
    constexpr Phase manToMove{true, true, crDefault};
    EXPECT_EQ(phases[0], manToMove) << "the pump that dispatches the press";
    for (int pump = 1; pump <= buttonsEnabledAgain; ++pump) {
        SCOPED_TRACE("pump " + std::to_string(pump));
        const Phase expected = pump < beforeTheSearch       ? manPlaced
                               : pump == beforeTheSearch    ? searching
                               : pump < buttonsEnabledAgain ? computerPlaced
                                                            : manToMove;
        EXPECT_EQ(phases[pump], expected);
    }
    EXPECT_TRUE(Form1->Panel1->Visible());
}

class NestedInATurnTest : public TurnTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(NestedInATurnTest, LeavesOneGameInOnePhase) {
    const TurnCase& c = GetParam();
    postAtPump(c.command, c.pump);
    press(3);
    TestSupport::SetPumpObserver({});
    Application->ProcessMessages();
    c.expectations();
    if (c.command != Command::quit) {
        expectOneGameInOnePhase();
    }
}

INSTANTIATE_TEST_SUITE_P(Pumps, NestedInATurnTest, testing::ValuesIn(turnCases()),
                         [](const testing::TestParamInfo<TurnCase>& info) {
                             return std::string(commandName(info.param.command)) + "AtPump" +
                                    std::to_string(info.param.pump);
                         });

// A new game in which the computer begins: 1 the repaint, 2 the buttons disabled before its
// move, then the pumps of its move, and last the buttons enabled.
class NestedInANewGameTest : public TurnTest, public testing::WithParamInterface<int> {
protected:
    NestedInANewGameTest() { Form1->Iniziacomputer1Click(Form1); }

    static void startNewGame() {
        TestSupport::PostKey("F2");
        Application->ProcessMessages();
        TestSupport::SetPumpObserver({});
        Application->ProcessMessages();
    }
};

TEST_P(NestedInANewGameTest, ASecondNewGameLetsTheComputerMoveOnce) {
    postAtPump(Command::newGame, GetParam());
    startNewGame();
    EXPECT_EQ(discsOnBoard(), (Discs{0, 1}));
    expectOneGameInOnePhase();
}

TEST_P(NestedInANewGameTest, AColumnPressNeverLetsTheManMoveFirst) {
    press(2);
    ASSERT_EQ(discsOnBoard(), (Discs{1, 1}));
    postAtPump(Command::columnPress, GetParam());
    startNewGame();
    EXPECT_EQ(discsOnBoard().computer - discsOnBoard().man, 1);
    expectOneGameInOnePhase();
}

INSTANTIATE_TEST_SUITE_P(Pumps, NestedInANewGameTest, testing::Values(1, 2, 3, 4, 10, 25, 26));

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
