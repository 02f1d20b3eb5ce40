/*
 * Follows calls handed to TThread::Queue until the window's thread runs them, either in an
 * explicit pump or in the loop of an open modal form. The tests record what ran, on which thread
 * and in what order, and what happens when a call throws.
 */
#include "TestForms.h"
#include "toolkit/core/TThread.h"

#include <thread>

TEST_F(WidgetsTest, CallsQueuedFromAnotherThreadRunOnTheWindowsThreadAtTheNextPumpInOrder) {
    const std::thread::id windowThread = std::this_thread::get_id();
    std::vector<std::string> ran; // written by the queued calls only
    std::thread worker([&ran, windowThread] {
        for (const char* name : {"first", "second", "third"}) {
            TThread::Queue([&ran, name, windowThread] {
                // A call on the wrong thread logs "elsewhere", so the final comparison checks both
                // thread and order.
                ran.push_back(std::this_thread::get_id() == windowThread ? name : "elsewhere");
            });
        }
    });
    // Joined first, so all three calls are already queued when the log is found empty.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the window's thread dispatches";
    Application->ProcessMessages();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(WidgetsTest, ACallQueuedWhileAModalFormIsOpenRunsInsideItsLoop) {
    // Declared outside the handler so that it can be joined after the pump; destroying a joinable
    // thread would end the program.
    std::thread worker;
    handlerLog().actions["Open1Click"] = [this, &worker] {
        worker = std::thread([this] {
            TThread::Queue([this] {
                calls.push_back(TestSupport::IsShowing(*dialog) ? "queued, dialog open"
                                                                : "queued, dialog closed");
                // Closes the dialog from inside its own loop; nothing else here would let
                // ShowModal return.
                TestSupport::PostKey("Return");
            });
        });
        dialog->ShowModal();
        calls.push_back("dialog closed");
    };
    TestSupport::PostMenuClick(*main->Open1);
    Application->ProcessMessages();
    worker.join();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Open1Click", "queued, dialog open", "dialog closed"}));
}

TEST_F(WidgetsTest, AnErrorLeavingAQueuedCallIsShownAndTheCallsAfterItStillRun) {
    TThread::Queue([] { throw Exception("The answer came too late."); });
    TThread::Queue([this] { calls.push_back("next call"); });
    Application->ProcessMessages();
    EXPECT_EQ(TestSupport::TakeErrorBoxes(),
              (std::vector<TestSupport::ErrorBox>{{"Widgets", "The answer came too late."}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"next call"}));
}
