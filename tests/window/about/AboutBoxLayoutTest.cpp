#include "WindowFixture.h"
#include "about/Unit2.h"
#include "resources/Version.h"

#include <string>

using TestSupport::Rect;
using Unit2::AboutBox;

namespace {

constexpr std::uint32_t kOpaqueRed = 0xFFFF0000;
constexpr std::uint32_t kOpaqueYellow = 0xFFFFFF00;

// The panel's inside: its two one-pixel bevels taken off each side.
constexpr int kBevelWidth = 2;

int rightOf(const Rect& box) {
    return box.left + box.width;
}
int bottomOf(const Rect& box) {
    return box.top + box.height;
}

// The smallest box around the pixels that differ from the top-left one (the background).
Rect inkBox(const TestSupport::Image& image) {
    const std::uint32_t background = image.pixel(0, 0);
    int left = image.width;
    int top = image.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace

TEST_F(StartedWindowTest, TheAboutBoxIsAFixedDialogOfTheDesignedSize) {
    EXPECT_FALSE(TestSupport::IsShowing(*AboutBox));
    EXPECT_EQ(AboutBox->Caption(), "Vantel");
    EXPECT_EQ(TestSupport::ClientSize(*AboutBox), (TestSupport::Size{233, 247}));
    EXPECT_EQ(
        TestSupport::FrameOf(*AboutBox),
        (TestSupport::Frame{
            .minimizeBox = false, .maximizeBox = false, .closeBox = true, .resizable = false}));
}

// Places in the form's client area. The OK button lies outside the panel, on the form itself.
TEST_F(StartedWindowTest, TheFixedControlsSitWhereTheyWereDesigned) {
    const struct {
        TControl* control;
        Rect place;
    } cases[] = {
        {AboutBox->Panel1, {8, 8, 217, 201}},
        {AboutBox->ProgramIcon, {16, 16, 65, 57}},
        {AboutBox->Label3, {16, 184, 201, 13}},
        {AboutBox->OKButton, {79, 220, 75, 25}},
    };
    for (const auto& [control, place] : cases) {
        EXPECT_EQ(TestSupport::ControlGeometry(*control), place) << control->Name();
    }
}

// The labels that fit their texts keep their designed corners and, whatever the font, stay
// inside the panel; the distribution notice wraps into the room between the web address and
// the dedication.
TEST_F(StartedWindowTest, TheTextsFitInsideThePanelWithoutOverlapping) {
    const Rect panel = TestSupport::ControlGeometry(*AboutBox->Panel1);
    const struct {
        TLabel* label;
        int left;
        int top;
    } cases[] = {
        {AboutBox->ProductName, 96, 24}, {AboutBox->Version, 96, 42}, {AboutBox->Copyright, 16, 88},
        {AboutBox->Label1, 16, 104},     {AboutBox->Label2, 16, 124}, {AboutBox->Label3, 16, 184},
    };
    for (const auto& [label, left, top] : cases) {
        const Rect place = TestSupport::ControlGeometry(*label);
        EXPECT_EQ(place.left, left) << label->Name();
        EXPECT_EQ(place.top, top) << label->Name();
        EXPECT_LE(rightOf(place), rightOf(panel) - kBevelWidth) << label->Name();
        EXPECT_FALSE(label->Caption().empty()) << label->Name();
    }
    const Rect notice = TestSupport::ControlGeometry(*AboutBox->Label2);
    EXPECT_EQ(notice.width, 201);
    EXPECT_GT(notice.height, TestSupport::ControlGeometry(*AboutBox->Label1).height);
    EXPECT_LE(bottomOf(TestSupport::ControlGeometry(*AboutBox->Label1)), notice.top);
    EXPECT_LE(bottomOf(notice), TestSupport::ControlGeometry(*AboutBox->Label3).top);
}

TEST_F(StartedWindowTest, TheTextsNameTheProgramAndComeFromTheVersionRecord) {
    EXPECT_EQ(AboutBox->ProductName->Caption(), "Vantel   v.1.1");
    EXPECT_NE(AboutBox->Version->Caption().find(VersionRecord::companyName), std::string::npos);
    EXPECT_EQ(AboutBox->Copyright->Caption(), VersionRecord::contactAddress);
    EXPECT_EQ(AboutBox->Label1->Caption(), VersionRecord::homePage);
    EXPECT_EQ(AboutBox->OKButton->Caption(), "OK");
}

// With the focus always on OK, Enter presses it anyway; Default says so for a focus elsewhere.
TEST_F(StartedWindowTest, OkIsTheDefaultButtonAndEndsTheShowingWithOk) {
    EXPECT_TRUE(AboutBox->OKButton->Default());
    EXPECT_EQ(AboutBox->OKButton->ModalResult(), mrOk);
}

// The 32 x 32 icon, unscaled, in the middle of its 65 x 57 box: red discs at the top left and
// bottom right, yellow ones at the other two corners.
TEST_F(StartedWindowTest, TheIconIsShownAtItsOwnSizeInTheMiddleOfItsBox) {
    const TestSupport::Image box = TestSupport::Render(*AboutBox->ProgramIcon);
    const Rect icon{16, 12, 32, 32};
    EXPECT_EQ(inkBox(box), icon);
    const int nearCentre = 7;
    const int farCentre = 24;
    EXPECT_EQ(box.pixel(icon.left + nearCentre, icon.top + nearCentre), kOpaqueRed);
    EXPECT_EQ(box.pixel(icon.left + farCentre, icon.top + nearCentre), kOpaqueYellow);
    EXPECT_EQ(box.pixel(icon.left + nearCentre, icon.top + farCentre), kOpaqueYellow);
    EXPECT_EQ(box.pixel(icon.left + farCentre, icon.top + farCentre), kOpaqueRed);
}

TEST_F(StartedWindowTest, TheDedicationIsCentredInItsBox) {
    const TestSupport::Image line = TestSupport::Render(*AboutBox->Label3);
    const Rect ink = inkBox(line);
    ASSERT_GT(ink.width, 0);
    const int marginLeft = ink.left;
    const int marginRight = line.width - rightOf(ink);
    EXPECT_GT(marginLeft, 0);
    EXPECT_NEAR(marginLeft, marginRight, 1);
}
