#include "WinRegistryFixture.h"
#include "tests/toolkit/registry/ReadExpectation.h"
#include "toolkit/registry/TRegistry.h"
#include "toolkit/registry/win32/SettingsLock.h"
#include "toolkit/registry/win32/UserRoot.h"

#include <chrono>
#include <future>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Tests that wait for the lock in vain wait this long, not the program's 5 s.
constexpr auto kShortWait = 300ms;

class LockTest : public WinRegistryFixture {
protected:
    void TearDown() override {
        registry::SettingsLock::setWait(programsWait_);
        WinRegistryFixture::TearDown();
    }
    void waitBriefly() { registry::SettingsLock::setWait(kShortWait); }

private:
    std::chrono::milliseconds programsWait_ = registry::SettingsLock::setWait(5s);
};

// Another copy of the program, on a thread with a handle of its own on the settings mutex: it
// holds the lock until told to let go.
class OtherCopy {
public:
    OtherCopy()
        : thread_([this] {
              const registry::SettingsLock lock;
              locked_.set_value();
              release_.get_future().wait();
          }) {
        locked_.get_future().wait();
    }
    ~OtherCopy() { letGo(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    void letGo() {
        if (thread_.joinable()) {
            release_.set_value();
            thread_.join();
        }
    }

private:
    std::promise<void> locked_;
    std::promise<void> release_;
    std::jthread thread_;
};

// Another copy's close in progress: its first value is stored, its last one follows a while
// later. The start waits for the close and reads both.
TEST_F(LockTest, OpeningWaitsForAnotherCopysCloseAndReadsItWhole) {
    std::promise<void> firstStored;
    std::jthread closing([&] {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
        registry.WriteInteger("ricorsione", 6);
        firstStored.set_value();
        std::this_thread::sleep_for(300ms);
        registry.WriteBool("lineaVittoria", true);
    });
    firstStored.get_future().wait();

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, false));
    EXPECT_EQ(registry.ReadInteger("ricorsione"), 6);
    ASSERT_TRUE(registry.ValueExists("lineaVittoria")) << "read before the close was done";
    EXPECT_TRUE(registry.ReadBool("lineaVittoria"));
    EXPECT_FALSE(registry.FileTrouble().has_value());
}

// A close holds the lock from its first write until the key closes, and no longer.
TEST_F(LockTest, ACloseHoldsTheLockFromItsFirstWriteUntilTheKeyCloses) {
    waitBriefly();
    std::optional<TRegistry> closing(std::in_place);
    ASSERT_TRUE(closing->OpenKey(kProgramKey, true));
    const auto othersWrite = [] {
        return std::async(std::launch::async,
                          [] {
                              TRegistry other;
                              return other.OpenKey(kProgramKey, false) &&
                                     messageOf([&] { other.WriteInteger("uomorosso", 1); }) ==
                                         "no error";
                          })
            .get();
    };
    EXPECT_TRUE(othersWrite()) << "opening holds no lock";

    closing->WriteInteger("ricorsione", 6);
    EXPECT_FALSE(othersWrite());
    closing->WriteInteger("ingrandito", 0);
    closing.reset();
    EXPECT_TRUE(othersWrite());
}

// The other copy keeps the lock past the wait: the key is read as it is and the user is told;
// nothing is created or written meanwhile.
TEST_F(LockTest, AfterTheBoundedWaitTheKeyIsReadAsItIs) {
    putRaw(kProgramKeyPath, "ricorsione", dword(4));
    waitBriefly();
    const OtherCopy other;
    const auto start = std::chrono::steady_clock::now();

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    EXPECT_GE(std::chrono::steady_clock::now() - start, kShortWait);
    EXPECT_EQ(registry.ReadInteger("ricorsione"), 4);
    EXPECT_EQ(registry.FileTrouble(),
              TRegistryFileTrouble({}, TRegistryFileTrouble::Cause::ReadWhileSaving));
    EXPECT_EQ(messageOf([&] { registry.WriteInteger("ricorsione", 6); }),
              "Failed to set data for 'ricorsione'");
    EXPECT_FALSE(registry.DeleteValue("ricorsione"));
    EXPECT_EQ(messageOf([&] { registry.UpdateKey([] { FAIL() << "ran without the lock"; }); }),
              "Failed to set data for 'Software\\Vantel'");
    EXPECT_EQ(rawValue(kProgramKeyPath, "ricorsione"), dword(4));

    EXPECT_FALSE(registry.OpenKey("\\Software\\Vantel\\Statistiche", true));
    EXPECT_TRUE(registry.FileTrouble().has_value());
    EXPECT_FALSE(keyExists("Software\\Vantel\\Statistiche"));
}

// A copy that ended in the middle of its close leaves the mutex abandoned, which the next one
// takes at once.
TEST_F(LockTest, ALockLeftByACopyThatEndedIsFree) {
    waitBriefly();
    std::jthread([] {
        HANDLE mutex = CreateMutexW(nullptr, FALSE, registry::settingsMutexName().c_str());
        WaitForSingleObject(mutex, INFINITE); // and never let go
    }).join();

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    EXPECT_FALSE(registry.FileTrouble().has_value());
    registry.WriteInteger("ricorsione", 5);
    EXPECT_EQ(rawValue(kProgramKeyPath, "ricorsione"), dword(5));
}

} // namespace
