#include "TestForms.h"
#include "toolkit/core/TThread.h"

#include <chrono>
#include <thread>

// Run is the application's loop: it shows the main form, dispatches until that form has
// closed and control is back in the loop, then destroys the forms and leaves the window
// system. Each test brings the application back for the tests after it.
class RunTest : public WidgetsTest {
protected:
    void TearDown() override {
        TestSupport::Start();
        WidgetsTest::TearDown();
    }
};

TEST_F(RunTest, AQuitInsideAHandlerEndsTheLoopOnceTheHandlerHasFinished) {
    handlerLog().actions["BitBtn1Click"] = [this] {
        TestSupport::PostCloseBox(*main);
        Application->ProcessMessages();
        calls.push_back("BitBtn1Click done");
    };
    TestSupport::PostClick(*main->BitBtn1);
    Application->Run();
    EXPECT_EQ(calls, (std::vector<std::string>{"BitBtn1Click", "FormClose", "BitBtn1Click done"}));
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(RunTest, ClosingTheDialogDoesNotEndTheLoop) {
    handlerLog().actions["Open1Click"] = [this] { dialog->ShowModal(); };
    TestSupport::PostMenuClick(*main->Open1);
    TestSupport::PostCloseBox(*dialog);
    TestSupport::PostKey("Alt+2");
    TestSupport::PostCloseBox(*main);
    Application->Run();
    EXPECT_EQ(calls, (std::vector<std::string>{"Open1Click", "BitBtn2Click", "FormClose"}));
}

TEST_F(RunTest, ACallQueuedFromAnotherThreadWakesTheLoopWaitingForInput) {
    std::thread worker([this] {
        // Long enough for the loop to be asleep, waiting for input, when the call comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        TThread::Queue([this] { main->Close(); });
    });
    Application->Run();
    worker.join();
    EXPECT_EQ(calls, (std::vector<std::string>{"FormClose"}));
}
