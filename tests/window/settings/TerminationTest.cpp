#include "SettingsFixture.h"
#include "about/Unit2.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TBitBtn.h"
#include "toolkit/testing/TestSupport.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <csignal>
#include <functional>
#include <sys/stat.h>

using Unit1::Form1;

namespace {

// The program's state at start-up, with the signals watched and the program's end recorded.
class TerminationTest : public SettingsTest {
protected:
    void SetUp() override {
        startProgram();
        Application->CloseOnTerminationSignals();
        TestSupport::SetProgramEnd([this](int status) {
            ends_.push_back(status);
            endedInATurn_ = !Form1->BitBtn4->Enabled();
            // A modal loop goes on in a test; the user would not be there to close it.
            if (TestSupport::IsShowing(*Unit2::AboutBox)) {
                TestSupport::PostClick(*Unit2::AboutBox->OKButton);
            }
        });
        TestSupport::PostMenuClick(*Form1->Difficilemolto1);
        Application->ProcessMessages();
    }

    void TearDown() override { TestSupport::SetProgramEnd({}); }

    const std::vector<int>& ends() const { return ends_; }
    // A turn disables the column buttons while it runs.
    bool endedInATurn() const { return endedInATurn_; }

private:
    std::vector<int> ends_;
    bool endedInATurn_ = false;
};

struct LandingCase {
    const char* name;
    int signal;
    bool inATurn;
    // Sends the signal at the moment the case is about and lets the program run on.
    std::function<void(int signal)> land;
};

void PrintTo(const LandingCase& landing, std::ostream* out) {
    *out << landing.name;
}

void betweenEvents(int signal) {
    std::raise(signal);
    Application->ProcessMessages();
}

// The man's move: the turn pumps once its buttons are disabled, and the signal comes in that
// pump, the first after the test's own.
void insideATurnsPump(int signal) {
    TestSupport::SetPumpObserver([signal, pumps = 0]() mutable {
        if (++pumps == 2) {
            const int landing = signal; // the observer goes with its captures
            TestSupport::SetPumpObserver({});
            std::raise(landing);
        }
    });
    TestSupport::PostClick(*Form1->BitBtn4);
    Application->ProcessMessages();
}

void withTheAboutBoxOpen(int signal) {
    TestSupport::PostMenuClick(*Form1->InformazionisuVantel1);
    TestSupport::PostCall([signal] {
        ASSERT_TRUE(TestSupport::IsShowing(*Unit2::AboutBox));
        std::raise(signal);
    });
    Application->ProcessMessages();
}

const LandingCase kLandingCases[] = {
    {"TermBetweenEvents", SIGTERM, false, betweenEvents},
    {"HangUpBetweenEvents", SIGHUP, false, betweenEvents},
    {"InterruptBetweenEvents", SIGINT, false, betweenEvents},
    {"TermInsideATurnsPump", SIGTERM, true, insideATurnsPump},
    {"TermWithTheAboutBoxOpen", SIGTERM, false, withTheAboutBoxOpen},
    {"HangUpWithTheAboutBoxOpen", SIGHUP, false, withTheAboutBoxOpen},
};

class LandingTest : public TerminationTest, public testing::WithParamInterface<LandingCase> {};

// Wherever the signal lands, the options in force are written as at a close and the program
// ends well; a second signal while it ends changes nothing.
TEST_P(LandingTest, SettingsAreWrittenAndTheProgramEnds) {
    GetParam().land(GetParam().signal);

    EXPECT_EQ(ends(), std::vector{EXIT_SUCCESS});
    EXPECT_EQ(endedInATurn(), GetParam().inATurn);
    EXPECT_FALSE(TestSupport::IsShowing(*Form1));
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
    EXPECT_EQ(readRegistryFile(), programKeyFile(valueLines({.level = 6})));

    std::raise(GetParam().signal);
    Application->ProcessMessages();
    EXPECT_EQ(ends(), std::vector{EXIT_SUCCESS});
}

INSTANTIATE_TEST_SUITE_P(Moments, LandingTest, testing::ValuesIn(kLandingCases),
                         [](const testing::TestParamInfo<LandingCase>& info) {
                             return std::string(info.param.name);
                         });

// Nobody may be there to click a box: a failed write is one line on standard error, and the
// program still ends, with a failure status.
TEST_F(TerminationTest, FailedWriteIsToldOnStandardError) {
    const std::string stored = readRegistryFile();
    ASSERT_EQ(::chmod(registryFile().c_str(), 0400), 0);

    testing::internal::CaptureStderr();
    betweenEvents(SIGTERM);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(ends(), std::vector{EXIT_FAILURE});
    EXPECT_EQ(errors, "Vantel: Failed to set data for 'ricorsione'\n");
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
    EXPECT_EQ(readRegistryFile(), stored);
}

// The box of a failed close waits for its OK when the signal comes: nobody will click it, and
// the program ends with the failure it shows.
TEST_F(TerminationTest, SignalWhileTheBoxOfAFailedCloseIsOpenEndsWithAFailure) {
    ASSERT_EQ(::chmod(registryFile().c_str(), 0400), 0);
    TestSupport::SetErrorBoxObserver([] {
        TestSupport::SetErrorBoxObserver({});
        std::raise(SIGTERM);
        Application->ProcessMessages();
    });

    TestSupport::PostCloseBox(*Form1);
    Application->ProcessMessages();

    EXPECT_EQ(ends(), std::vector{EXIT_FAILURE});
    EXPECT_EQ(TestSupport::TakeErrorBoxes().size(), 1u);
}

// The game is decided when the winning disc lands: a signal during its blink counts it before
// the program ends, and the turn that goes on afterwards does not count it again.
TEST_F(TerminationTest, SignalDuringTheBlinkOfTheWinningDiscCountsTheGame) {
    TestSupport::PostMenuClick(*Form1->Duegiocatori1);
    Application->ProcessMessages();
    for (TBitBtn* column : {Form1->BitBtn1, Form1->BitBtn2, Form1->BitBtn1, Form1->BitBtn2,
                            Form1->BitBtn1, Form1->BitBtn2}) {
        TestSupport::PostClick(*column);
        Application->ProcessMessages();
    }
    std::string storedAtTheEnd;
    TestSupport::SetProgramEnd([&](int) { storedAtTheEnd = readRegistryFile(); });
    // The turn pumps before the disc lands, then at each step of its blink.
    TestSupport::SetPumpObserver([] {
        if (Unit1::History.moves().size() == 7) {
            TestSupport::SetPumpObserver({});
            std::raise(SIGTERM);
        }
    });

    TestSupport::PostClick(*Form1->BitBtn1);
    Application->ProcessMessages();

    const std::string redWonOnce = "\"vinteRosso\"=dword:00000001\n";
    EXPECT_NE(storedAtTheEnd.find(redWonOnce), std::string::npos) << storedAtTheEnd;
    EXPECT_EQ(readRegistryFile(), storedAtTheEnd);
}

} // namespace
