#include "SettingsFixture.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/testing/TestSupport.h"
#include "window/GameState.h"
#include "window/TForm1.h"

using Unit1::Form1;

namespace {

class FirstStartTest : public SettingsTest, public testing::WithParamInterface<CloseWay> {};

// No file yet: the defaults, the key made at once and still empty, the five values at the close.
TEST_P(FirstStartTest, ShowsTheDefaultsAndWritesThemAtTheClose) {
    startProgram();
    expectWindowShows({});
    EXPECT_EQ(readRegistryFile(), programKeyFile(""));

    closeMainWindow(GetParam());

    EXPECT_FALSE(TestSupport::IsShowing(*Form1));
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
    EXPECT_EQ(readRegistryFile(), programKeyFile(valueLines({})));
}

INSTANTIATE_TEST_SUITE_P(EachWay, FirstStartTest,
                         testing::Values(CloseWay::quitCommand, CloseWay::closeBox), closeWayName);

// Everything the menu can change in one run: the five stored options come back, who begins and
// debug mode do not. The colour is written as the man has it at the close, not as it was read.
TEST_F(SettingsTest, StoredOptionsSurviveARestart) {
    startProgram();
    for (TMenuItem* item :
         {Form1->Difficilemolto1, Form1->Uomogiallo1, Form1->Evidenziaultimamossa1,
          Form1->Lineavittoria1, Form1->Bigboard1, Form1->Iniziacomputer1}) {
        TestSupport::PostMenuClick(*item);
    }
    TestSupport::PostKey("F12");
    Application->ProcessMessages();
    ASSERT_TRUE(Unit1::GameOptions.computerBegins);
    ASSERT_TRUE(Unit1::GameOptions.debugMode);
    closeMainWindow(CloseWay::quitCommand);
    EXPECT_EQ(readRegistryFile(),
              programKeyFile(valueLines(
                  {.level = 6, .markLastMove = 0, .manRed = 0, .bigBoard = 1, .victoryLine = 0})));

    restartProgram();
    expectWindowShows({.level = 6,
                       .markLastMove = false,
                       .victoryLine = false,
                       .manRed = false,
                       .bigBoard = true});

    TestSupport::PostMenuClick(*Form1->Uomorosso1);
    closeMainWindow(CloseWay::closeBox);
    EXPECT_EQ(readRegistryFile(),
              programKeyFile(valueLines(
                  {.level = 6, .markLastMove = 0, .manRed = 1, .bigBoard = 1, .victoryLine = 0})));
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
}

// Two players is written while on and taken out of the file once off: a player who turns it
// on and off again gets back the file of one who never did.
TEST_F(SettingsTest, TwoPlayersIsStoredOnlyWhileOn) {
    startProgram();
    TestSupport::PostMenuClick(*Form1->Duegiocatori1);
    closeMainWindow(CloseWay::quitCommand);
    EXPECT_EQ(readRegistryFile(), programKeyFile(valueLines({.twoPlayers = 1})));

    restartProgram();
    expectWindowShows({.twoPlayers = true});
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "Red to move");
    TestSupport::PostMenuClick(*Form1->Duegiocatori1);
    closeMainWindow(CloseWay::closeBox);
    EXPECT_EQ(readRegistryFile(), programKeyFile(valueLines({})));
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
}

} // namespace
