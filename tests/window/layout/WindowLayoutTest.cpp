/*
 * Checks where the main window puts its controls, and in which fonts, at both board sizes. The
 * parameterised tests reach a size by pressing F5 zero, one or two times and then compare the live
 * controls with a table of expected numbers. The remaining tests start from the freshly opened
 * window and cover its desktop entry, its opening state, the result caption across size changes,
 * and the overlap of picture and status bar.
 */
#include "WindowFixture.h"
#include "resources/Version.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TImage.h"
#include "toolkit/core/TLabel.h"
#include "toolkit/core/TStatusBar.h"
#include "toolkit/graphics/TBitmap.h"
#include "window/GameState.h"
#include "window/TForm1.h"
#include "window/Turns.h"

using TestSupport::ControlGeometry;
using TestSupport::FontPixels;
using TestSupport::Rect;
using TestSupport::Size;
using Unit1::Form1;

namespace {

// The width stays 0 here because it depends on the board size; the test fills in stripWidth.
constexpr Rect kStrip{8, 2, 0, 39};
constexpr int kPictureLeft = 8;
constexpr int kPictureTop = 46;
constexpr int kButtonTop = 2;
constexpr int kButtonHeight = 35;
constexpr int kStatusBarHeight = 19;
constexpr int kFormFontPixels = 11;

// What one board size lays out.
struct SizeLayout {
    Size outer;
    Size client;
    Size picture;
    int stripWidth;
    int statusBarTop;
    int buttonPitch;
    int buttonWidth;
    // Points are compared with Font()->Size(), pixels with the measured FontPixels: 18 points go
    // with 24 pixels, 24 with 32.
    int captionPoints;
    int captionPixels;
    int buttonPoints;
    int buttonPixels;
    TButtonLayout glyphLayout;
};

// The status bar ends at the client's bottom edge in both tables: 291 + 19 = 310 here, 525 + 19 =
// 544 for the big board.
constexpr SizeLayout kNormalBoard{{304, 356}, {296, 310}, {280, 240}, 281, 291, 40,
                                  34,         18,         24,         8,   11,  blGlyphBottom};
constexpr SizeLayout kBigBoard{{584, 590}, {576, 544}, {560, 480}, 561, 525, 80,
                               74,         24,         32,         18,  24,  blGlyphRight};

struct WindowLayout {
    const char* name;
    int boardSwitches;
    const SizeLayout* size;
};

// The third case shows that a second F5 restores every normal measure, not just the picture size.
const WindowLayout kLayouts[] = {
    {"AtStart", 0, &kNormalBoard},
    {"AfterF5", 1, &kBigBoard},
    {"AfterF5Twice", 2, &kNormalBoard},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WindowLayout.
void PrintTo(const WindowLayout& layout, std::ostream* out) {
    *out << layout.name;
}

void switchBoardSize() {
    TestSupport::PostKey("F5");
    // Lets the posted key be handled before the caller reads any control.
    Application->ProcessMessages();
}

class WindowLayoutTest : public StartedWindowTest,
                         public testing::WithParamInterface<WindowLayout> {
protected:
    // Runs after the StartedWindowTest constructor and before SetUp and the test body, so each
    // body finds the window already at its board size.
    WindowLayoutTest() {
        for (int i = 0; i < GetParam().boardSwitches; ++i) {
            switchBoardSize();
        }
    }
};

TEST_P(WindowLayoutTest, TheWindowPictureStripAndStatusBarSitWhereTheBoardSizeWantsThem) {
    const SizeLayout& layout = *GetParam().size;
    EXPECT_EQ((Size{Form1->Width(), Form1->Height()}), layout.outer);
    EXPECT_EQ(TestSupport::ClientSize(*Form1), layout.client);

    const Rect picture{kPictureLeft, kPictureTop, layout.picture.width, layout.picture.height};
    EXPECT_EQ(ControlGeometry(*Form1->Image1), picture);
    EXPECT_EQ((Size{Form1->Image1->Bitmap()->Width(), Form1->Image1->Bitmap()->Height()}),
              layout.picture);
    const Rect strip{kStrip.left, kStrip.top, layout.stripWidth, kStrip.height};
    EXPECT_EQ(ControlGeometry(*Form1->Panel1), strip);
    EXPECT_EQ(ControlGeometry(*Form1->Label1), strip);
    EXPECT_EQ(ControlGeometry(*Form1->StatusBar1),
              (Rect{0, layout.statusBarTop, layout.client.width, kStatusBarHeight}));
    // An odd number of switches leaves the big board on: 1 checks the menu item, 0 and 2 do not.
    EXPECT_EQ(Form1->Bigboard1->Checked(), GetParam().boardSwitches % 2 == 1);
}

TEST_P(WindowLayoutTest, TheColumnButtonsStandOverTheirColumnsInTheFontAndGlyphLayoutOfTheSize) {
    const SizeLayout& layout = *GetParam().size;
    const auto buttons = Form1->columnButtons();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        SCOPED_TRACE(buttons[i]->Name());
        // Relative to the strip. On the normal board button 2 is at 3 + 40 * 2 = 83, which the
        // geometry check below expects at 8 + 83 = 91 in the window.
        const int left = 3 + layout.buttonPitch * i;
        EXPECT_EQ(buttons[i]->Left(), left);
        EXPECT_EQ(ControlGeometry(*buttons[i]), (Rect{kStrip.left + left, kStrip.top + kButtonTop,
                                                      layout.buttonWidth, kButtonHeight}));
        EXPECT_EQ(buttons[i]->Font()->Size(), layout.buttonPoints);
        EXPECT_EQ(FontPixels(*buttons[i]), layout.buttonPixels);
        EXPECT_EQ(buttons[i]->Layout(), layout.glyphLayout);
    }
    EXPECT_EQ(Form1->Label1->Font()->Size(), layout.captionPoints);
    EXPECT_EQ(FontPixels(*Form1->Label1), layout.captionPixels);
    EXPECT_EQ(FontPixels(*Form1->StatusBar1), kFormFontPixels);
}

// GoogleTest accepts only letters, digits and underscores here, and the names must be unique
// within the suite.
std::string layoutName(const testing::TestParamInfo<WindowLayout>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(BoardSizes, WindowLayoutTest, testing::ValuesIn(kLayouts), layoutName);

// Docks and software centres find the window's icon and name through its menu entry.
TEST_F(StartedWindowTest, IsKnownToTheDesktopByItsMenuEntry) {
    EXPECT_EQ(TestSupport::DesktopFileName(), VersionRecord::desktopId);
}

TEST_F(StartedWindowTest, OpensAsAFixedSizeWindowWithTheButtonRowEnabled) {
    EXPECT_TRUE(TestSupport::IsShowing(*Form1));
    EXPECT_EQ(Form1->Caption(), "Vantel");
    // Members left out of this initialiser keep their defaults, and the whole frame is compared.
    EXPECT_EQ(TestSupport::FrameOf(*Form1),
              (TestSupport::Frame{.minimizeBox = true, .closeBox = true}));
    EXPECT_TRUE(Form1->Panel1->Visible());
    EXPECT_FALSE(Form1->Label1->Visible());
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "");
    for (TBitBtn* button : Form1->columnButtons()) {
        EXPECT_TRUE(button->Enabled()) << button->Name();
        EXPECT_TRUE(button->Visible()) << button->Name();
    }
}

TEST_F(StartedWindowTest, AResultCaptionKeepsItsTextAndTakesTheFontOfEachBoardSize) {
    Unit1::endGame("You won !");
    // The first switch goes to the big board, with 32 pixels, and the second comes back to 24.
    for (const int pixels : {32, 24}) {
        switchBoardSize();
        EXPECT_EQ(Form1->Label1->Caption(), "You won !");
        EXPECT_TRUE(Form1->Label1->Visible());
        EXPECT_FALSE(Form1->Panel1->Visible());
        EXPECT_EQ(FontPixels(*Form1->Label1), pixels);
    }
}

// The picture reaches client row 525 on the big board, the status bar's top row: the bar is in
// front and hides the picture's bottom border there.
TEST_F(StartedWindowTest, OnTheBigBoardTheStatusBarCoversThePicturesBottomBorder) {
    constexpr int kColumn = kPictureLeft + 100;
    constexpr int kBarTop = 525;
    switchBoardSize();
    // Ten rows down is client row 535, below the picture's last row at 46 + 480 - 1 = 525, so this
    // samples the bar alone.
    const std::uint32_t bar = TestSupport::ClientPixel(*Form1, kColumn, kBarTop + 10);
    // The row just above the bar still shows the picture, here opaque blue.
    EXPECT_EQ(TestSupport::ClientPixel(*Form1, kColumn, kBarTop - 1), 0xFF0000FFu);
    EXPECT_EQ(TestSupport::ClientPixel(*Form1, kColumn, kBarTop), bar);
    // Rules out that the two samples match merely because both are black.
    EXPECT_NE(bar, 0xFF000000u);
}

} // namespace
