/*
 * Posts menu clicks, keys and a close request to the main window and checks what the handlers
 * leave behind. The option cases compare the options record, the menu marks, the board, the game
 * number and the picture before and after a short series of commands. The later tests cover
 * quitting and a handler that throws. Posted input does nothing until
 * Application->ProcessMessages() dispatches it, so the checks come after a pump.
 */
#include "Picture.h"
#include "WindowFixture.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TBitBtn.h"
#include "toolkit/core/TMenuItem.h"
#include "toolkit/registry/ERegistryException.h"
#include "window/GameState.h"
#include "window/Painter.h"
#include "window/TForm1.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using Unit1::Form1;
using Unit1::GameOptions;

namespace {

// The order matters: shownOptions() joins the marked names in this order, so the mark strings in
// the cases must follow it. The debug item is not listed, which is why the F12 case expects the
// start marks.
constexpr const char* kOptionItems[] = {
    "Evidenziaultimamossa1", "Lineavittoria1",  "Bigboard1",      "Facile1",
    "Mediomicatanto1",       "Difficilemolto1", "Uomorosso1",     "Uomogiallo1",
    "Iniziauomo1",           "Iniziacomputer1", "Mostraanalisi1", "Computerperfetto1",
};

// The options and the names of the option items that carry a mark.
struct OptionState {
    Unit1::TGameOptions options;
    std::string marks;

    // Compares the whole options record as well as the marks, so a command that also alters an
    // option its case does not mention fails the test.
    bool operator==(const OptionState&) const = default;
};

// Used by GoogleTest to print both states when they differ. The switch to hexadecimal stays in
// force on the stream, so it is undone after the colours.
std::ostream& operator<<(std::ostream& out, const OptionState& state) {
    const Unit1::TGameOptions& o = state.options;
    return out << "depth " << o.searchDepth << ", computer begins " << o.computerBegins << ", mark "
               << o.markLastMove << ", line " << o.showVictoryLine << ", debug " << o.debugMode
               << ", big " << o.bigBoard << ", colours " << std::hex << o.manColor << "/"
               << o.computerColor << std::dec << ", analysis " << o.showAnalysis << ", perfect "
               << o.computerPerfect << ", marks [" << state.marks << "]";
}

OptionState shownOptions() {
    std::string marks;
    for (const char* name : kOptionItems) {
        if (Form1->FindComponent<TMenuItem>(name)->Checked()) {
            // The space goes in front of every name but the first, so the result has none at
            // either end and can be compared as one string: "Facile1 Uomorosso1".
            marks += marks.empty() ? name : std::string(" ") + name;
        }
    }
    return {GameOptions, marks};
}

// A menu item by name, or "F12" for the key of the hidden debug item.
void choose(const std::string& command) {
    if (command == "F12") {
        TestSupport::PostKey(command);
    } else {
        // The name must belong to an existing menu item, because the result of the lookup is
        // dereferenced unchecked.
        TestSupport::PostMenuClick(*Form1->FindComponent<TMenuItem>(command));
    }
    // Pumping here lets the caller check the result at once, and makes one command finish before
    // the next is posted.
    Application->ProcessMessages();
}

struct OptionCase {
    const char* name;
    std::vector<std::string> commands;
    // Applied to a copy of the options as they were before the commands, so a case states only the
    // difference. An empty function means the commands end where they began.
    std::function<void(Unit1::TGameOptions&)> change;
    const char* marks;
    // Tested in both directions: true demands a changed picture, false an identical one.
    bool repaints;
};

// The marks once the program has started. They are not those of the bare layout, where
// MenuTest.cpp expects Lineavittoria1 without a mark.
const char* const kStartMarks =
    "Evidenziaultimamossa1 Lineavittoria1 Mediomicatanto1 Uomorosso1 Iniziauomo1";

// Choosing a level again must keep it, while Evidenziaultimamossa1 is a toggle and returns to its
// first state on the second click. The level, colour and beginner items also show that marking one
// item takes the mark off its alternative.
const OptionCase kOptionCases[] = {
    {"Easy",
     {"Facile1"},
     [](auto& o) { o.searchDepth = 2; },
     "Evidenziaultimamossa1 Lineavittoria1 Facile1 Uomorosso1 Iniziauomo1",
     false},
    {"Hard",
     {"Difficilemolto1"},
     [](auto& o) { o.searchDepth = 6; },
     "Evidenziaultimamossa1 Lineavittoria1 Difficilemolto1 Uomorosso1 Iniziauomo1",
     false},
    {"Middle after Hard", {"Difficilemolto1", "Mediomicatanto1"}, [](auto&) {}, kStartMarks, false},
    {"Middle again", {"Mediomicatanto1"}, [](auto&) {}, kStartMarks, false},
    {"Computer begins",
     {"Iniziacomputer1"},
     [](auto& o) { o.computerBegins = true; },
     "Evidenziaultimamossa1 Lineavittoria1 Mediomicatanto1 Uomorosso1 Iniziacomputer1",
     false},
    {"Man begins after it", {"Iniziacomputer1", "Iniziauomo1"}, [](auto&) {}, kStartMarks, false},
    {"Mark last move off",
     {"Evidenziaultimamossa1"},
     [](auto& o) { o.markLastMove = false; },
     "Lineavittoria1 Mediomicatanto1 Uomorosso1 Iniziauomo1",
     false},
    {"Mark last move on again",
     {"Evidenziaultimamossa1", "Evidenziaultimamossa1"},
     [](auto&) {},
     kStartMarks,
     false},
    {"Victory line off",
     {"Lineavittoria1"},
     [](auto& o) { o.showVictoryLine = false; },
     "Evidenziaultimamossa1 Mediomicatanto1 Uomorosso1 Iniziauomo1",
     false},
    {"Big board",
     {"Bigboard1"},
     [](auto& o) { o.bigBoard = true; },
     "Evidenziaultimamossa1 Lineavittoria1 Bigboard1 Mediomicatanto1 Uomorosso1 Iniziauomo1",
     true},
    {"Debug", {"F12"}, [](auto& o) { o.debugMode = true; }, kStartMarks, false},
    {"Show analysis",
     {"Mostraanalisi1"},
     [](auto& o) { o.showAnalysis = true; },
     "Evidenziaultimamossa1 Lineavittoria1 Mediomicatanto1 Uomorosso1 Iniziauomo1 Mostraanalisi1",
     false},
    {"Computer plays perfectly",
     {"Computerperfetto1"},
     [](auto& o) { o.computerPerfect = true; },
     "Evidenziaultimamossa1 Lineavittoria1 Mediomicatanto1 Uomorosso1 Iniziauomo1 "
     "Computerperfetto1",
     false},
};

// Found by GoogleTest through the argument's type, so that a parameter is reported by its name.
void PrintTo(const OptionCase& c, std::ostream* out) {
    *out << c.name;
}

class OptionCommandTest : public StartedWindowTest,
                          public testing::WithParamInterface<OptionCase> {};

// None of them starts a new game; only the board size repaints the picture.
TEST_P(OptionCommandTest, SetsItsFieldAndMarksAndLeavesTheGameAlone) {
    const OptionCase& c = GetParam();
    // A disc on the board makes a cleared board or a repaint detectable. The cell is set before
    // drawing because drawDisc takes the disc's colour from it.
    Unit1::Board[cellIndex(5, 3)] = manCell;
    Unit1::drawDisc(5, 3, true, true);
    const ::Board board = Unit1::Board;
    const std::uint32_t game = Unit1::GameState.gameNumber;
    const Picture picture = Picture::ofBoard();
    // Built before any command runs; taken later, it would already contain the change under test.
    OptionState expected{GameOptions, c.marks};
    c.change(expected.options);

    for (const std::string& command : c.commands) {
        choose(command);
    }

    EXPECT_EQ(shownOptions(), expected);
    EXPECT_EQ(Unit1::Board, board);
    EXPECT_EQ(Unit1::GameState.gameNumber, game);
    EXPECT_EQ(Picture::ofBoard() == picture, !c.repaints);
    EXPECT_TRUE(Form1->Panel1->Visible());
}

std::string caseName(const testing::TestParamInfo<OptionCase>& info) {
    std::string name = info.param.name;
    // GoogleTest does not accept spaces in a parameter's name, so "Middle after Hard" becomes
    // "MiddleafterHard". Names must still differ once their spaces are gone.
    std::erase(name, ' ');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Commands, OptionCommandTest, testing::ValuesIn(kOptionCases), caseName);

// Closing runs the close handler, which stores the options.
TEST_F(StartedWindowTest, QuitClosesTheWindow) {
    choose("Esci1");
    EXPECT_FALSE(TestSupport::IsShowing(*Form1));
    // Registry text writes a dword as eight hexadecimal digits, so this is the value 4.
    EXPECT_NE(readRegistryFile().find("\"ricorsione\"=dword:00000004"), std::string::npos);
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
}

// One way for input to reach a handler: install replaces that handler by one that calls the given
// function, and trigger posts the input that leads to it.
struct FailingRoute {
    const char* name;
    std::function<void(std::function<void()>)> install;
    std::function<void()> trigger;
};

// The handlers keep their own copy of the function, since they run only after install has
// returned. F5 is the shortcut of Bigboard1, so that route enters by the key and not by a click.
const FailingRoute kFailingRoutes[] = {
    {"menu item", [](auto fail) { Form1->Facile1->OnClick = [fail](TObject*) { fail(); }; },
     [] { TestSupport::PostMenuClick(*Form1->Facile1); }},
    {"shortcut", [](auto fail) { Form1->Bigboard1->OnClick = [fail](TObject*) { fail(); }; },
     [] { TestSupport::PostKey("F5"); }},
    {"column button", [](auto fail) { Form1->BitBtn3->OnClick = [fail](TObject*) { fail(); }; },
     [] { TestSupport::PostKey("Alt+3"); }},
    {"close box", [](auto fail) { Form1->OnClose = [fail](TObject*, TCloseAction&) { fail(); }; },
     [] { TestSupport::PostCloseBox(*Form1); }},
};

TEST_F(StartedWindowTest, AnErrorLeavingAHandlerIsShownAndTheProgramGoesOn) {
    const std::string message = "The value 'ricorsione' cannot be stored";
    for (const FailingRoute& route : kFailingRoutes) {
        SCOPED_TRACE(route.name);
        route.install([&message] { throw ERegistryException(message); });

        route.trigger();
        Application->ProcessMessages();

        // Exactly one box is expected for a route, so a box left over from the route before would
        // fail here too.
        EXPECT_EQ(TestSupport::TakeErrorBoxes(),
                  (std::vector<TestSupport::ErrorBox>{{"Vantel", message}}));
        // Matters most for the close box: a close handler that throws must leave the window open.
        EXPECT_TRUE(TestSupport::IsShowing(*Form1));
        // Read afresh for each route, because the F12 below flips the mode and the next route
        // starts from the opposite value.
        const bool debugMode = GameOptions.debugMode;
        choose("F12");
        EXPECT_NE(GameOptions.debugMode, debugMode);
    }
}

} // namespace
