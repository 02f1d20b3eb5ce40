#include "WindowFixture.h"
#include "about/Unit2.h"
#include "toolkit/core/TApplication.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using Unit1::Form1;
using Unit2::AboutBox;

namespace {

// What a click on OK found when it arrived.
struct Look {
    bool showing;
    int left;
    int top;
};

// What a game shows and keeps between two moves.
struct GameSnapshot {
    ::Board board;
    Unit1::TGameOptions options;
    Unit1::TGameState state;
    std::vector<bool> buttonsEnabled;
    bool buttonRowShown;
    bool resultShown;
    std::string status;
    std::vector<std::uint32_t> picture;
};

GameSnapshot snapshot() {
    GameSnapshot game{Unit1::Board,
                      Unit1::GameOptions,
                      Unit1::GameState,
                      {},
                      Form1->Panel1->Visible(),
                      Form1->Label1->Visible(),
                      Form1->StatusBar1->SimpleText(),
                      TestSupport::Render(*Form1->Image1).pixels};
    for (const TBitBtn* button : Form1->columnButtons()) {
        game.buttonsEnabled.push_back(button->Enabled());
    }
    return game;
}

void expectSameGame(const GameSnapshot& after, const GameSnapshot& before) {
    EXPECT_EQ(after.board, before.board);
    EXPECT_EQ(after.options.searchDepth, before.options.searchDepth);
    EXPECT_EQ(after.options.computerBegins, before.options.computerBegins);
    EXPECT_EQ(after.options.markLastMove, before.options.markLastMove);
    EXPECT_EQ(after.options.showVictoryLine, before.options.showVictoryLine);
    EXPECT_EQ(after.options.debugMode, before.options.debugMode);
    EXPECT_EQ(after.options.bigBoard, before.options.bigBoard);
    EXPECT_EQ(after.options.manIsRed, before.options.manIsRed);
    EXPECT_EQ(after.options.manColor, before.options.manColor);
    EXPECT_EQ(after.options.computerColor, before.options.computerColor);
    EXPECT_EQ(after.state.lastMoveRow, before.state.lastMoveRow);
    EXPECT_EQ(after.state.lastMoveColumn, before.state.lastMoveColumn);
    EXPECT_EQ(after.state.gameNumber, before.state.gameNumber);
    EXPECT_EQ(after.buttonsEnabled, before.buttonsEnabled);
    EXPECT_EQ(after.buttonRowShown, before.buttonRowShown);
    EXPECT_EQ(after.resultShown, before.resultShown);
    EXPECT_EQ(after.status, before.status);
    EXPECT_TRUE(after.picture == before.picture) << "the board picture changed";
}

std::ptrdiff_t discsOf(Cell player) {
    return std::ranges::count(Unit1::Board, player);
}

// A click on the column's button, dispatched at once; the whole turn runs inside.
void press(std::int32_t column) {
    TestSupport::PostClick(*Form1->columnButtons()[column]);
    Application->ProcessMessages();
}

} // namespace

// Opens the about box from its menu handler with input waiting in the queue. After that input a
// click on OK takes a look and closes the box if it is still open; the close box behind it
// closes a box whose OK button fails, so that no test can hang.
class AboutBoxTest : public StartedWindowTest {
protected:
    AboutBoxTest() {
        AboutBox->OKButton->OnClick = [this](TObject*) {
            looks_.push_back(
                {TestSupport::IsShowing(*AboutBox), AboutBox->Left(), AboutBox->Top()});
        };
    }

    // What the closing click found, or nothing when no click reached OK.
    std::optional<Look> openWith(const std::function<void()>& input) {
        looks_.clear();
        input();
        TestSupport::PostClick(*AboutBox->OKButton);
        TestSupport::PostCloseBox(*AboutBox);
        Form1->InformazionisuVantel1Click(Form1);
        Application->ProcessMessages();
        EXPECT_FALSE(TestSupport::IsShowing(*AboutBox));
        return looks_.empty() ? std::nullopt : std::optional(looks_.back());
    }

private:
    std::vector<Look> looks_;
};

// A press of OK (by Enter, or by Space on the button, which keeps the focus however Tab moves
// it) and the close box close the box; Escape does not.
TEST_F(AboutBoxTest, EnterSpaceAndTheCloseBoxCloseItButEscapeDoesNot) {
    const struct {
        const char* input;
        std::function<void()> post;
        bool closes;
    } cases[] = {
        {"Enter", [] { TestSupport::PostKey("Return"); }, true},
        {"Space", [] { TestSupport::PostKey("Space"); }, true},
        {"Tab, then Space",
         [] {
             TestSupport::PostKey("Tab");
             TestSupport::PostKey("Space");
         },
         true},
        {"the close box", [] { TestSupport::PostCloseBox(*AboutBox); }, true},
        {"Escape", [] { TestSupport::PostKey("Escape"); }, false},
    };
    for (const auto& [input, post, closes] : cases) {
        const std::optional<Look> look = openWith(post);
        ASSERT_TRUE(look) << input;
        EXPECT_EQ(look->showing, !closes) << input;
    }
    EXPECT_TRUE(TestSupport::IsShowing(*Form1));
}

class AboutBoxPlaceTest : public AboutBoxTest, public testing::WithParamInterface<bool> {};

// Beside the main window's outer corner wherever that window is now, even when that puts the
// box past the screen's edge.
TEST_P(AboutBoxPlaceTest, OpensAtTheOffsetFromTheMainWindowsCurrentCorner) {
    if (GetParam()) {
        Form1->Bigboard1Click(Form1);
    }
    for (const auto& [left, top] : {std::pair{150, 90}, std::pair{1500, 900}}) {
        Form1->SetLeft(left);
        Form1->SetTop(top);
        ASSERT_EQ(Form1->Left(), left);
        ASSERT_EQ(Form1->Top(), top);
        const std::optional<Look> look = openWith([] {});
        ASSERT_TRUE(look);
        EXPECT_TRUE(look->showing);
        EXPECT_EQ(look->left, left + 10);
        EXPECT_EQ(look->top, top + 20);
    }
}

INSTANTIATE_TEST_SUITE_P(BothBoardSizes, AboutBoxPlaceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& board) {
                             return board.param ? "BigBoard" : "NormalBoard";
                         });

TEST_F(AboutBoxTest, OpeningItBetweenTwoMovesLeavesTheGameAsItWas) {
    press(3);
    ASSERT_EQ(discsOf(manCell), 1);
    ASSERT_EQ(discsOf(computerCell), 1);
    const GameSnapshot before = snapshot();
    openWith([] { TestSupport::PostKey("Return"); });
    expectSameGame(snapshot(), before);
    press(3);
    EXPECT_EQ(discsOf(manCell), 2);
    EXPECT_EQ(discsOf(computerCell), 2);
}

// Chosen while the man's disc is on its way, the box holds the turn: the computer answers only
// once the box is closed.
TEST_F(AboutBoxTest, ATurnWaitsWhileTheBoxIsOpen) {
    std::ptrdiff_t computerDiscsWhileOpen = -1;
    AboutBox->OKButton->OnClick = [&](TObject*) { computerDiscsWhileOpen = discsOf(computerCell); };
    TestSupport::PostClick(*Form1->BitBtn4);
    TestSupport::PostMenuClick(*Form1->InformazionisuVantel1);
    TestSupport::PostClick(*AboutBox->OKButton);
    TestSupport::PostCloseBox(*AboutBox);
    Application->ProcessMessages();
    EXPECT_EQ(computerDiscsWhileOpen, 0);
    EXPECT_EQ(discsOf(manCell), 1);
    EXPECT_EQ(discsOf(computerCell), 1);
    EXPECT_FALSE(TestSupport::IsShowing(*AboutBox));
}

// Keys, shortcuts, clicks and the close box meant for the main window all go unheard while the
// box is open, whether they reach the box or the main window.
TEST_F(AboutBoxTest, TheMainWindowTakesNoInputWhileTheBoxIsOpen) {
    press(3);
    const GameSnapshot before = snapshot();
    const std::optional<Look> look = openWith([] {
        for (const char* key : {"F2", "F5", "F12", "Alt+3"}) {
            TestSupport::PostKey(key);
            TestSupport::PostKeyTo(*Form1, key);
        }
        TestSupport::PostMenuClick(*Form1->Nuovapartita1);
        TestSupport::PostMenuClick(*Form1->Bigboard1);
        TestSupport::PostMenuClick(*Form1->Facile1);
        TestSupport::PostClick(*Form1->BitBtn3);
        TestSupport::PostCloseBox(*Form1);
    });
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->showing);
    expectSameGame(snapshot(), before);
    EXPECT_TRUE(TestSupport::IsShowing(*Form1));
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
}
