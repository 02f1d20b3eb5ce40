/*
 * Runs the settings through a full round: a file is written, the program starts on it, the window
 * is checked, and after a close the file is read back. A table drives StoredValuesTest with the
 * lines to store, the options to see and the lines to find afterwards. LastMoveMarkTest follows
 * one stored option further, to a pixel on the board after a move. In both, the file must be in
 * place before startProgram.
 */
#include "SettingsFixture.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/graphics/TCanvas.h"
#include "toolkit/testing/TestSupport.h"
#include "window/GameState.h"
#include "window/TForm1.h"

using Unit1::Form1;
using Unit1::GameState;

namespace {

struct StoredCase {
    const char* name;
    // Value lines only; the test puts them under the program's key with programKeyFile, as it does
    // with written.
    std::string stored;
    ShownOptions shown;
    std::string written;
};

void PrintTo(const StoredCase& storedCase, std::ostream* out) {
    *out << storedCase.name;
}

class StoredValuesTest : public SettingsTest, public testing::WithParamInterface<StoredCase> {};

// An empty {} stands for the defaults. A level other than 2, 4 or 6 falls back to 4: the stored 3,
// 0, -2 and 8 are shown and written back as 4. A manRed of 7 counts as red and comes back as 1. A
// missing victory line is written as 1, and the last case shows that names already in the file
// keep their spelling.
const StoredCase kStoredCases[] = {
    {"LevelThree", valueLines({.level = 3}), {}, valueLines({})},
    {"LevelZero", valueLines({.level = 0}), {}, valueLines({})},
    {"LevelMinusTwo", valueLines({.level = -2}), {}, valueLines({})},
    {"LevelEight", valueLines({.level = 8}), {}, valueLines({})},
    {"Easy", valueLines({.level = 2}), {.level = 2}, valueLines({.level = 2})},
    {"Hard", valueLines({.level = 6}), {.level = 6}, valueLines({.level = 6})},
    {"NoMarkOfTheLastMove",
     valueLines({.markLastMove = 0}),
     {.markLastMove = false},
     valueLines({.markLastMove = 0})},
    {"VictoryLineMissing", valueLines({.victoryLine = std::nullopt}), {}, valueLines({})},
    {"NoVictoryLine",
     valueLines({.victoryLine = 0}),
     {.victoryLine = false},
     valueLines({.victoryLine = 0})},
    {"ManYellow", valueLines({.manRed = 0}), {.manRed = false}, valueLines({.manRed = 0})},
    {"ManRedForAnyOtherInteger", valueLines({.manRed = 7}), {}, valueLines({})},
    {"BigBoard", valueLines({.bigBoard = 1}), {.bigBoard = true}, valueLines({.bigBoard = 1})},
    {"TwoPlayers",
     valueLines({.twoPlayers = 1}),
     {.twoPlayers = true},
     valueLines({.twoPlayers = 1})},
    {"TwoPlayersOffIsLeftOut", valueLines({.twoPlayers = 0}), {}, valueLines({})},
    {"ShowAnalysis",
     valueLines({.showAnalysis = 1}),
     {.showAnalysis = true},
     valueLines({.showAnalysis = 1})},
    {"ShowAnalysisOffIsLeftOut", valueLines({.showAnalysis = 0}), {}, valueLines({})},
    {"ComputerPerfect",
     valueLines({.computerPerfect = 1}),
     {.computerPerfect = true},
     valueLines({.computerPerfect = 1})},
    {"ComputerPerfectOffIsLeftOut", valueLines({.computerPerfect = 0}), {}, valueLines({})},
    {"NamesInOtherLetterCase",
     "\"RICORSIONE\"=dword:00000006\n"
     "\"Evidenzia\"=dword:00000000\n"
     "\"UomoRosso\"=dword:00000000\n"
     "\"INGRANDITO\"=dword:00000001\n"
     "\"lineavittoria\"=dword:00000000\n",
     {.level = 6, .markLastMove = false, .victoryLine = false, .manRed = false, .bigBoard = true},
     "\"RICORSIONE\"=dword:00000006\n"
     "\"Evidenzia\"=dword:00000000\n"
     "\"UomoRosso\"=dword:00000000\n"
     "\"INGRANDITO\"=dword:00000001\n"
     "\"lineavittoria\"=dword:00000000\n"},
};

// The stored values decide what the window shows, and the close writes back sound values.
TEST_P(StoredValuesTest, StartShowsThemAndTheCloseWritesThemBack) {
    writeRegistryFile(programKeyFile(GetParam().stored));
    startProgram();
    expectWindowShows(GetParam().shown);

    closeMainWindow(CloseWay::quitCommand);

    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
    // The whole text is compared, so the order of the lines, the spelling of the names and a line
    // that should be absent count as well.
    EXPECT_EQ(readRegistryFile(), programKeyFile(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(EachValue, StoredValuesTest, testing::ValuesIn(kStoredCases),
                         [](const testing::TestParamInfo<StoredCase>& info) {
                             return std::string(info.param.name);
                         });

class LastMoveMarkTest : public SettingsTest, public testing::WithParamInterface<bool> {};

// The stored mark option reaches the board: the computer's reply shows the black mark at its
// centre only when the option was stored on.
TEST_P(LastMoveMarkTest, ComputersDiscIsMarkedOnlyWhenStoredSo) {
    const bool marked = GetParam();
    writeRegistryFile(programKeyFile(valueLines({.markLastMove = marked})));
    startProgram();

    TestSupport::PostClick(*Form1->BitBtn4);
    Application->ProcessMessages();

    // Stops here if no move was recorded: a negative row would put y above the board.
    ASSERT_GE(GameState.lastMoveRow, 0);
    const int cellSize = Form1->Image1->Width() / boardColumns;
    // The centre of the cell: with cells 40 pixels wide, column 3 gives 3 * 40 + 20 = 140. Without
    // a mark the pixel shows the disc itself, yellow because the man is red by default.
    const int x = GameState.lastMoveColumn * cellSize + cellSize / 2;
    const int y = GameState.lastMoveRow * cellSize + cellSize / 2;
    EXPECT_EQ(Form1->Image1->Canvas()->Pixel(x, y), marked ? clBlack : clYellow);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, LastMoveMarkTest, testing::Bool());

} // namespace
