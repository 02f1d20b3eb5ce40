#include "HelpText.h"
#include "WindowFixture.h"
#include "dialogs/ConfirmResetBox.h"
#include "dialogs/HelpBox.h"
#include "dialogs/Showing.h"
#include "dialogs/StatisticsBox.h"
#include "tests/support/RegistryText.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TMainMenu.h"
#include "window/Statistics.h"
#include "window/TForm1.h"

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using Unit1::Form1;
using Unit3::StatisticsBox;

namespace {

// What a press of a dialog's button found when it arrived.
struct Look {
    bool showing;
    int left;
    int top;
    bool keysOnButton;
};

Look lookAt(const TForm& dialog, const TButton& button) {
    return {TestSupport::IsShowing(dialog), dialog.Left(), dialog.Top(),
            TestSupport::HasFocus(button)};
}

// A dialog of the program, created as its command creates it, and what opens it.
struct DialogCase {
    const char* name;
    std::function<TForm&()> dialog;
    std::function<TButton&()> okButton;
    std::function<void()> open;
    const char* caption;
};

const DialogCase kDialogs[] = {
    {"Statistics", []() -> TForm& { return Dialogs::createdOnFirstUse(Unit3::StatisticsBox); },
     []() -> TButton& { return *Unit3::StatisticsBox->OKButton; },
     [] { TestSupport::PostMenuClick(*Form1->Statistiche1); }, "Statistics"},
    {"HowToPlay", []() -> TForm& { return Dialogs::createdOnFirstUse(Unit4::HelpBox); },
     []() -> TButton& { return *Unit4::HelpBox->OKButton; }, [] { TestSupport::PostKey("F1"); },
     "How to play"},
};

class DialogTest : public StartedWindowTest, public testing::WithParamInterface<DialogCase> {};

// Like the about box: modal, a fixed dialog frame, beside the main window wherever that is, the
// keys on OK so that Enter closes it; unlike the about box, Escape presses OK too.
TEST_P(DialogTest, OpensBesideTheMainWindowWithTheKeysOnOK) {
    const DialogCase& c = GetParam();
    TForm& dialog = c.dialog();
    TButton& ok = c.okButton();
    EXPECT_EQ(dialog.Caption(), c.caption);
    EXPECT_EQ(TestSupport::FrameOf(dialog), (TestSupport::Frame{.closeBox = true}));
    std::vector<Look> looks;
    ok.OnClick = [&](TObject*) { looks.push_back(lookAt(dialog, ok)); };
    for (const auto& [left, top, key] :
         {std::tuple{150, 90, "Return"}, std::tuple{1500, 900, "Escape"}}) {
        SCOPED_TRACE(key);
        Form1->SetLeft(left);
        Form1->SetTop(top);
        looks.clear();
        c.open();
        TestSupport::PostKey(key);
        TestSupport::PostCloseBox(dialog);
        Application->ProcessMessages();
        ASSERT_EQ(looks.size(), 1u) << "the key pressed OK once, and the box closed";
        EXPECT_TRUE(looks[0].showing);
        EXPECT_EQ(looks[0].left, left + 10);
        EXPECT_EQ(looks[0].top, top + 20);
        EXPECT_TRUE(looks[0].keysOnButton);
        EXPECT_FALSE(TestSupport::IsShowing(dialog));
    }
    EXPECT_TRUE(TestSupport::IsShowing(*Form1));
}

INSTANTIATE_TEST_SUITE_P(EachDialog, DialogTest, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<DialogCase>& info) {
                             return std::string(info.param.name);
                         });

// The statistics box shows the counts as stored when it opens; Reset asks beside it, with the
// keys on No, and clears them only on Yes. The keys are back on OK afterwards.
class StatisticsBoxTest : public StartedWindowTest {
protected:
    void storeCounts() const {
        writeRegistryFile(programKeyFile("") +
                          "[HKEY_CURRENT_USER\\Software\\Vantel\\Statistiche]\n"
                          "\"perseMedio\"=dword:00000003\n"
                          "\"vinteGiallo\"=dword:00000005\n\n");
    }
};

TEST_F(StatisticsBoxTest, ResetAsksFirstAndClearsOnlyOnYes) {
    const struct {
        const char* answer;
        std::function<void()> post;
        bool pressesAButton;
        bool clears;
    } cases[] = {
        {"Enter", [] { TestSupport::PostKey("Return"); }, true, false},
        {"Escape", [] { TestSupport::PostKey("Escape"); }, true, false},
        {"a click on No", [] { TestSupport::PostClick(*Unit5::ConfirmResetBox->NoButton); }, true,
         false},
        {"the close box", [] { TestSupport::PostCloseBox(*Unit5::ConfirmResetBox); }, false, false},
        {"Alt+Y", [] { TestSupport::PostKey("Alt+Y"); }, true, true},
    };
    Unit3::TStatisticsBox& box = Dialogs::createdOnFirstUse(StatisticsBox);
    Unit5::TConfirmResetBox& question = Dialogs::createdOnFirstUse(Unit5::ConfirmResetBox);
    const auto shownCounts = [&box] {
        return box.MiddleLost->Caption() + "/" + box.YellowWon->Caption();
    };
    std::vector<std::string> shown;
    std::vector<Look> looks;
    question.NoButton->OnClick = [&](TObject*) {
        shown.push_back(shownCounts());
        looks.push_back(lookAt(question, *question.NoButton));
    };
    question.YesButton->OnClick = question.NoButton->OnClick;
    // Right after the handler, whatever input is still waiting behind the answer.
    const TNotifyEvent resetHandler = box.ResetButton->OnClick;
    box.ResetButton->OnClick = [&, resetHandler](TObject* sender) {
        resetHandler(sender);
        shown.push_back(shownCounts());
        looks.push_back(lookAt(box, *box.OKButton));
    };
    for (const auto& [answer, post, pressesAButton, clears] : cases) {
        SCOPED_TRACE(answer);
        storeCounts();
        shown.clear();
        looks.clear();
        TestSupport::PostMenuClick(*Form1->Statistiche1);
        TestSupport::PostClick(*box.ResetButton);
        post();
        bool askingAfterTheAnswer = true;
        TestSupport::PostCall(
            [&] { askingAfterTheAnswer = TestSupport::IsShowing(*Unit5::ConfirmResetBox); });
        TestSupport::PostKey("Return");
        TestSupport::PostCloseBox(box);
        Application->ProcessMessages();

        EXPECT_FALSE(askingAfterTheAnswer);
        ASSERT_EQ(looks.size(), pressesAButton ? 2u : 1u);
        if (pressesAButton) {
            EXPECT_EQ(shown.front(), "3/5") << "the counts as the box opened";
            EXPECT_EQ(looks.front().left, box.Left() + 10);
            EXPECT_EQ(looks.front().top, box.Top() + 20);
            EXPECT_TRUE(looks.front().keysOnButton) << "the question has the keys on No";
        }
        EXPECT_EQ(shown.back(), clears ? "0/0" : "3/5");
        EXPECT_TRUE(looks.back().keysOnButton) << "after the answer, Enter closes the box";
        EXPECT_EQ(Unit1::readStatistics().manGames[1][1], clears ? 0u : 3u);
        EXPECT_FALSE(TestSupport::IsShowing(question));
        EXPECT_FALSE(TestSupport::IsShowing(box));
    }
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
}

// Every text of the dialogs fits its control, counts of five digits included. The help's
// paragraphs follow one another a blank line apart, and its window grows to their height.
TEST_F(StatisticsBoxTest, TheTextsFitTheirPlaces) {
    Unit3::TStatisticsBox& box = Dialogs::createdOnFirstUse(StatisticsBox);
    Unit3::CountTable counts;
    counts.fill({99999, 99999, 99999});
    box.showCounts(counts);
    ASSERT_EQ(box.YellowWon->Caption(), "99999");
    const std::vector<std::string> nothingCut;
    EXPECT_EQ(TestSupport::CutTexts(box), nothingCut);
    EXPECT_EQ(TestSupport::CutTexts(Dialogs::createdOnFirstUse(Unit5::ConfirmResetBox)),
              nothingCut);

    const Unit4::THelpBox& help = Dialogs::createdOnFirstUse(Unit4::HelpBox);
    EXPECT_EQ(TestSupport::CutTexts(help), nothingCut);
    // Within the control's parent.
    const auto bottomOf = [](const TControl& control) { return control.Top() + control.Height(); };
    const auto paragraphs = help.paragraphs();
    for (std::size_t i = 1; i < paragraphs.size(); ++i) {
        EXPECT_EQ(paragraphs[i]->Top(), bottomOf(*paragraphs[i - 1]) + 13) << "a blank line";
    }
    EXPECT_EQ(help.Panel1->Height() - bottomOf(*paragraphs.back()), paragraphs.front()->Top());
    EXPECT_EQ(TestSupport::ClientSize(help).height, bottomOf(*help.OKButton) + 8);
}

// Besides every command and its shortcut (checked in every language with the translations),
// the help names the keys that play.
TEST_F(StartedWindowTest, HowToPlayNamesTheKeysThatPlay) {
    const std::string text = helpText();
    for (const char* key : {"1 to 7", "Alt", "Left", "Right", "Down", "Return", "Space"}) {
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
}

// The side that begins wins with perfect play: the help does not call the perfect computer
// unbeatable, and says who can beat it.
TEST_F(StartedWindowTest, HowToPlayTellsWhoCanBeatThePerfectComputer) {
    const std::string text = helpText();
    EXPECT_EQ(text.find("cannot be beaten"), std::string::npos);
    EXPECT_NE(text.find("wins every game it begins, so only a player who begins and plays "
                        "perfectly to the end can beat it"),
              std::string::npos)
        << text;
}

} // namespace
