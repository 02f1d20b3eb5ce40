/*
 * Shows the test dialog modally and checks how it closes, where it opens and how its controls are
 * drawn. ShowModal holds the caller until the dialog has closed, so input is posted beforehand and
 * handled by the loop inside the call. What is true while the dialog is open is recorded from the
 * Probe button's handler.
 */
#include "TestForms.h"

namespace {

constexpr TModalResult kCancel = 2;

} // namespace

TEST_F(WidgetsTest, TheDialogClosesByEnterSpaceAndTheCloseBoxButNotEscape) {
    struct Case {
        const char* how;
        std::function<void(DialogForm&)> post;
        TModalResult result;
    };
    const Case cases[] = {
        {"Enter", [](DialogForm&) { TestSupport::PostKey("Return"); }, mrOk},
        {"Space", [](DialogForm&) { TestSupport::PostKey("Space"); }, mrOk},
        {"close box", [](DialogForm& form) { TestSupport::PostCloseBox(form); }, kCancel},
        {"Escape, then the close box",
         [](DialogForm& form) {
             // The click behind Escape logs whether the dialog is still open, and the close box
             // then ends the showing. Without that last step ShowModal would not return, as Escape
             // is not meant to close the dialog.
             TestSupport::PostKey("Escape");
             TestSupport::PostClick(*form.Probe);
             TestSupport::PostCloseBox(form);
         },
         kCancel},
    };
    handlerLog().actions["ProbeClick"] = [this] {
        calls.push_back(TestSupport::IsShowing(*dialog) ? "showing" : "closed");
    };
    for (const Case& c : cases) {
        calls.clear();
        c.post(*dialog);
        EXPECT_EQ(dialog->ShowModal(), c.result) << c.how;
        EXPECT_FALSE(TestSupport::IsShowing(*dialog)) << c.how;
    }
    // The log is cleared before each row, so this sees only the last one: the handler's own entry,
    // then the one its action adds.
    EXPECT_EQ(calls, (std::vector<std::string>{"ProbeClick", "showing"}));
}

TEST_F(WidgetsTest, TheDialogOpensWhereItWasPlacedEveryTime) {
    handlerLog().actions["ProbeClick"] = [this] {
        calls.push_back(std::to_string(dialog->Left()) + "," + std::to_string(dialog->Top()));
    };
    for (const auto& [left, top] : {std::pair{110, 120}, std::pair{300, 40}}) {
        dialog->SetLeft(left);
        dialog->SetTop(top);
        TestSupport::PostClick(*dialog->Probe);
        // Queued behind the click, so the place is logged before the dialog closes.
        TestSupport::PostKey("Return");
        dialog->ShowModal();
        EXPECT_EQ(dialog->Left(), left);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"ProbeClick", "110,120", "ProbeClick", "300,40"}));
}

TEST_F(WidgetsTest, TheDialogShowsItsIconCentredLabelsFittedAndBevels) {
    const TestSupport::Image icon = TestSupport::Render(*dialog->ProgramIcon);
    const std::uint32_t green = 0xFF00FF00;
    // A 4 x 4 picture in a 65 x 57 box starts at (30, 26).
    EXPECT_EQ(icon.pixel(30, 26), green);
    // The picture's last pixel, 30 + 3 and 26 + 3; the two checks below step just outside it, so a
    // stretched or shifted picture fails.
    EXPECT_EQ(icon.pixel(33, 29), green);
    EXPECT_NE(icon.pixel(29, 26), green);
    EXPECT_NE(icon.pixel(30, 30), green);

    EXPECT_NE(dialog->ProductName->Width(), 64);
    EXPECT_EQ(dialog->Label2->Width(), 201);
    EXPECT_GT(dialog->Label2->Height(), dialog->ProductName->Height());

    // A raised bevel inside a lowered one: dark, then light, at the top-left corner.
    const TestSupport::Image panel = TestSupport::Render(*dialog->Panel1);
    const auto brightness = [](std::uint32_t pixel) {
        return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
    };
    EXPECT_LT(brightness(panel.pixel(0, 0)), brightness(panel.pixel(1, 1)));
    // At the bottom-right corner the order turns round: the lowered outer bevel is light there and
    // the raised inner one dark.
    EXPECT_GT(brightness(panel.pixel(panel.width - 1, panel.height - 1)),
              brightness(panel.pixel(panel.width - 2, panel.height - 2)));
}
