#include "HelpText.h"
#include "WindowFixture.h"
#include "about/Unit2.h"
#include "dialogs/ConfirmResetBox.h"
#include "dialogs/HelpBox.h"
#include "dialogs/Showing.h"
#include "dialogs/StatisticsBox.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TLabel.h"
#include "toolkit/core/TMainMenu.h"
#include "toolkit/core/TStatusBar.h"
#include "toolkit/core/Translated.h"
#include "window/Outcome.h"
#include "window/TForm1.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using Unit1::Form1;
using Unit2::AboutBox;

namespace {

const std::vector<std::string> kNothingCut;

// Every language the program ships, with the caption its first menu must show, so that a
// translation that fails to load cannot pass for English, and how the Undo item reads with the
// key's name in the language (from Qt's own translations).
struct Language {
    const char* code;
    const char* gameMenu;
    const char* undoItem;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

const Language kLanguages[] = {
    {"en", "&Game", "&Undo move\tCtrl+Z"},
    {"it", "&Partita", "&Annulla mossa\tCtrl+Z"},
    {"de", "&Spiel", "Zug &zurücknehmen\tStrg+Z"},
    {"fr", "&Partie", "&Annuler le coup\tCtrl+Z"},
    {"es", "&Partida", "&Deshacer jugada\tControl+Z"},
    {"pt", "&Jogo", "&Desfazer jogada\tCtrl+Z"},
    {"nl", "&Spel", "Zet &ongedaan maken\tCtrl+Z"},
};

// The program's plain texts and where the window shows them, %1 filled with a wide example of
// what the program puts there.
enum class Place { resultCaption, statusBar };
const struct {
    const char* text;
    Place place;
    const char* filling;
} kTexts[] = {
    {"You won !", Place::resultCaption, ""},
    {"I won !", Place::resultCaption, ""},
    {"Parity.", Place::resultCaption, ""},
    {"Red won !", Place::resultCaption, ""},
    {"Yellow won !", Place::resultCaption, ""},
    {"Press F2 for a new game.", Place::statusBar, ""},
    {"Red to move", Place::statusBar, ""},
    {"Yellow to move", Place::statusBar, ""},
    {"Analysing ...", Place::statusBar, ""},
    // Followed by each analysis and hint in the language in composedStatusTexts below.
    {"Red to move \u00b7 %1", Place::statusBar, "1 2 3 win \u00b7 4 5 draw \u00b7 6 7 lose"},
    {"Yellow to move \u00b7 %1", Place::statusBar, "1 2 3 win \u00b7 4 5 draw \u00b7 6 7 lose"},
    {"debug on", Place::statusBar, ""},
    {"Settings file unusable; defaults in use.", Place::statusBar, ""},
    {"Damaged settings kept as %1.", Place::statusBar, "registry.reg.bak.99"},
    {"Too large (over 1 MiB): kept as %1.", Place::statusBar, "registry.reg.bak.99"},
    {"Settings read while another copy saved.", Place::statusBar, ""},
};

class TranslatedWindowTest : public WindowTest, public testing::WithParamInterface<Language> {
protected:
    TranslatedWindowTest() {
        EXPECT_TRUE(TestSupport::UseLanguage(GetParam().code));
        startProgram();
    }
    ~TranslatedWindowTest() override { TestSupport::UseLanguage("en"); }
};

void expectUniqueMnemonics(const TMenuItem& menu) {
    std::set<std::string> taken;
    for (const TMenuItem* item : menu.Items()) {
        const std::string key = TestSupport::Mnemonic(*item);
        EXPECT_TRUE(key.empty() || taken.insert(key).second)
            << item->Caption() << " repeats " << key << " in " << menu.Name();
        expectUniqueMnemonics(*item);
    }
}

// What the window composes from pieces for the status bar, at its widest: a hint with each
// kind of ending, the farthest, and the analysis with each outcome's word in the singular (one
// column) and in the plural (two or more; the columns left over go to a plural outcome, or stay
// full); each also after the side to move, as two players see them.
std::vector<std::string> composedStatusTexts() {
    constexpr std::array<int, 3> outcomeScores{1, 0, -1};
    std::vector<std::string> texts;
    for (const int score : outcomeScores) {
        texts.push_back(Unit1::hintText(boardColumns - 1, score, 0));
    }
    for (unsigned plurals = 0; plurals < 1u << outcomeScores.size(); ++plurals) {
        std::array<int, outcomeScores.size()> counts{};
        for (std::size_t outcome = 0; outcome < counts.size(); ++outcome) {
            counts[outcome] = (plurals >> outcome & 1u) ? 2 : 1;
        }
        const int left = boardColumns - (counts[0] + counts[1] + counts[2]);
        if (const auto plural = std::find(counts.begin(), counts.end(), 2);
            plural != counts.end()) {
            *plural += left;
        }
        solver::Analysis analysis{};
        std::size_t column = 0;
        for (std::size_t outcome = 0; outcome < counts.size(); ++outcome) {
            for (int count = 0; count < counts[outcome]; ++count) {
                analysis[column++] = outcomeScores[outcome];
            }
        }
        texts.push_back(Unit1::analysisText(analysis));
    }
    texts.push_back(Translated("Analysing ..."));
    texts.push_back(Translated("Analysing ... %1 of %2 columns", {"6", "7"}));
    std::vector<std::string> told = texts;
    for (const char* side : {"Red to move \u00b7 %1", "Yellow to move \u00b7 %1"}) {
        for (const std::string& text : texts) {
            told.push_back(Translated(side, {text}));
        }
    }
    return told;
}

void expectEveryTextWhole(const Place place) {
    for (const auto& [text, where, filling] : kTexts) {
        if (where != place) {
            continue;
        }
        const std::string shown = *filling ? Translated(text, {filling}) : Translated(text);
        if (place == Place::resultCaption) {
            Form1->Label1->SetCaption(shown);
        } else {
            Form1->StatusBar1->SetSimpleText(shown);
        }
        EXPECT_EQ(TestSupport::CutTexts(*Form1), kNothingCut) << text;
    }
    if (place == Place::statusBar) {
        for (const std::string& text : composedStatusTexts()) {
            Form1->StatusBar1->SetSimpleText(text);
            EXPECT_EQ(TestSupport::CutTexts(*Form1), kNothingCut) << text;
        }
    }
}

} // namespace

TEST_P(TranslatedWindowTest, ShowsEveryTextWholeAtBothBoardSizesWithUniqueMnemonics) {
    EXPECT_EQ(Form1->Partita1->Caption(), GetParam().gameMenu);
    EXPECT_EQ(TestSupport::ShownText(*Form1->Annulla1), GetParam().undoItem);
    expectUniqueMnemonics(*Form1->MainMenu1);
    EXPECT_EQ(TestSupport::CutTexts(*AboutBox), kNothingCut);
    EXPECT_EQ(TestSupport::CutTexts(Dialogs::createdOnFirstUse(Unit3::StatisticsBox)), kNothingCut);
    EXPECT_EQ(TestSupport::CutTexts(Dialogs::createdOnFirstUse(Unit5::ConfirmResetBox)),
              kNothingCut);
    EXPECT_EQ(TestSupport::CutTexts(Dialogs::createdOnFirstUse(Unit4::HelpBox)), kNothingCut);
    for (const char* board : {"normal board", "big board"}) {
        SCOPED_TRACE(board);
        EXPECT_EQ(TestSupport::CutTexts(*Form1), kNothingCut);
        expectEveryTextWhole(Place::resultCaption);
        expectEveryTextWhole(Place::statusBar);
        TestSupport::PostKey("F5");
        Application->ProcessMessages();
    }
}

// So that a reader finds in the menus what the help text tells of them: every command the menus
// show, by its caption in that language, and its shortcut by the name the menu gives it.
TEST_P(TranslatedWindowTest, TheHelpNamesEachCommandAsTheMenusDo) {
    const std::string text = helpText();
    for (const TMenuItem* command : shownCommands(*Form1->MainMenu1)) {
        const std::string caption = plainCaption(command->Caption());
        const std::string shown = TestSupport::ShownText(*command);
        const std::size_t tab = shown.find('\t');
        const std::string named =
            tab == std::string::npos ? caption : caption + " (" + shown.substr(tab + 1) + ")";
        EXPECT_NE(text.find(named), std::string::npos) << named;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });
