#include "TurnFixture.h"
#include "dialogs/Showing.h"
#include "dialogs/Unit3.h"
#include "toolkit/TApplication.h"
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
              box.MiddleDrawn, box.HardWon, box.HardLost, box.HardDrawn}) {
            shown.push_back(count->Caption());
        }
    };
    TestSupport::PostMenuClick(*Form1->Statistiche1);
    TestSupport::PostKey("Return");
    TestSupport::PostCloseBox(box);
    Application->ProcessMessages();
    return shown;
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
    const std::vector<std::string> counted{"1", "0", "0", "0", "0", "1", "0", "1", "0"};
    EXPECT_EQ(countsShownAfterOpening(), counted) << "a game dropped by F2 counts nothing";

    restartProgram();
    EXPECT_EQ(countsShownAfterOpening(), counted);
}

} // namespace
