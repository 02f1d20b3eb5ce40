#include "TurnFixture.h"
#include "dialogs/Showing.h"
#include "dialogs/StatisticsBox.h"
#include "toolkit/core/TApplication.h"
#include "window/GameState.h"
#include "window/Statistics.h"
#include "window/TForm1.h"

#include <string>
#include <vector>

using Unit1::Form1;
using Unit1::TForm1;

namespace {

// The counts the statistics box shows, row by row, as its OK button finds them.
std::vector<std::string> countsShownAfterOpening() {
    Unit3::TStatisticsBox& box = Dialogs::createdOnFirstUse(Unit3::StatisticsBox);
    std::vector<std::string> shown;
    box.OKButton->OnClick = [&](TObject*) {
        for (const TLabel* count :
             {box.EasyWon, box.EasyLost, box.EasyDrawn, box.MiddleWon, box.MiddleLost,
              box.MiddleDrawn, box.HardWon, box.HardLost, box.HardDrawn, box.PerfectWon,
              box.PerfectLost, box.PerfectDrawn}) {
            shown.push_back(count->Caption());
        }
    };
    TestSupport::PostMenuClick(*Form1->Statistiche1);
    TestSupport::PostKey("Return");
    TestSupport::PostCloseBox(box);
    Application->ProcessMessages();
    box.OKButton->OnClick = nullptr;
    return shown;
}

// Reset in the statistics box, answered Yes; OK closes the box again.
void resetFromTheBox() {
    Unit3::TStatisticsBox& box = Dialogs::createdOnFirstUse(Unit3::StatisticsBox);
    TestSupport::PostMenuClick(*Form1->Statistiche1);
    TestSupport::PostClick(*box.ResetButton);
    TestSupport::PostKey("Alt+Y");
    TestSupport::PostKey("Return");
    TestSupport::PostCloseBox(box);
    Application->ProcessMessages();
}

// Each game ends with the man's or the computer's last disc and counts at the level chosen
// before it, once: neither opening the statistics nor the next game counts it again, and a game
// dropped by F2 counts nothing.
TEST_F(TurnTest, EachEndedGameCountsOnceAtItsLevelAndTheCountsSurviveARestart) {
    const struct {
        TMenuItem* TForm1::*level;
        const char* picture;
        std::int32_t column;
        const char* result;
    } games[] = {
        {&TForm1::Facile1, "xxo.xxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo", 3, "You won !"},
        {&TForm1::Mediomicatanto1, "xx.oxxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo", 2, "Parity."},
        {&TForm1::Difficilemolto1, "xx..ooo/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo", 2, "I won !"},
    };
    for (const auto& [level, picture, column, result] : games) {
        SCOPED_TRACE(result);
        TestSupport::PostMenuClick(*(Form1->*level));
        type("F2");
        setPosition(picture);
        press(column);
        ASSERT_EQ(shownResult(), result);
        countsShownAfterOpening();
        type("F2");
    }
    press(3);
    type("F2");
    const std::vector<std::string> counted{"1", "0", "0", "0", "0", "1",
                                           "0", "1", "0", "0", "0", "0"};
    EXPECT_EQ(countsShownAfterOpening(), counted) << "a game dropped by F2 counts nothing";

    restartProgram();
    EXPECT_EQ(countsShownAfterOpening(), counted);
}

// A reset between an end and its Undo leaves nothing to withdraw, even when another copy of the
// program has counted a game of the same kind since; the end put back by Redo ends after the
// reset, and counts.
TEST_F(TurnTest, UndoAfterAResetWithdrawsNothing) {
    setPosition("xxo.xxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo");
    press(3);
    ASSERT_EQ(shownResult(), "You won !");
    resetFromTheBox();
    ASSERT_EQ(countsShownAfterOpening(), std::vector<std::string>(12, "0"));
    Unit1::countGame(Unit1::GameResult::manWon, Unit1::middleDepth);
    const auto middleWon = [](const char* count) {
        return std::vector<std::string>{"0", "0", "0", count, "0", "0",
                                        "0", "0", "0", "0",   "0", "0"};
    };

    type("Ctrl+Z");
    ASSERT_EQ(shownResult(), "");
    EXPECT_EQ(countsShownAfterOpening(), middleWon("1"));
    type("Ctrl+Shift+Z");
    ASSERT_EQ(shownResult(), "You won !");
    EXPECT_EQ(countsShownAfterOpening(), middleWon("2"));
}

// While the computer plays perfectly its games count in a row of their own, whichever level is
// ticked, under values of their own; Reset clears that row too.
TEST_F(TurnTest, ThePerfectComputersGamesCountInTheirOwnRow) {
    const struct {
        const char* picture;
        std::int32_t column;
        const char* result;
    } games[] = {
        {"xxo.xxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo", 3, "You won !"},
        {"xx..ooo/oooxxox/xxoxoxo/oxxxoxo/xoooxxx/xoxooox", 2, "I won !"},
        {"xx.oxxx/oooxooo/xxxoxxx/oooxooo/xxxoxxx/oooxooo", 2, "Parity."},
    };
    TestSupport::PostMenuClick(*Form1->Facile1);
    TestSupport::PostMenuClick(*Form1->Computerperfetto1);
    for (const auto& [picture, column, result] : games) {
        SCOPED_TRACE(result);
        type("F2");
        setPosition(picture);
        press(column);
        ASSERT_EQ(shownResult(), result);
    }
    EXPECT_EQ(countsShownAfterOpening(), (std::vector<std::string>{"0", "0", "0", "0", "0", "0",
                                                                   "0", "0", "0", "1", "1", "1"}));
    const std::string file = readRegistryFile();
    for (const char* value : {"vintePerfetto", "persePerfetto", "pattePerfetto"}) {
        EXPECT_NE(file.find("\"" + std::string(value) + "\"=dword:00000001"), std::string::npos)
            << value;
    }

    resetFromTheBox();
    EXPECT_EQ(countsShownAfterOpening(), std::vector<std::string>(12, "0"));
    EXPECT_NE(readRegistryFile().find("\"pattePerfetto\"=dword:00000000"), std::string::npos);
}

} // namespace
