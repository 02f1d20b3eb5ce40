#include "ChildProcess.h"
#include "RegistryFixture.h"
#include "SignalPipe.h"
#include "tests/support/PatientLockWait.h"
#include "toolkit/registry/ERegistryException.h"
#include "toolkit/registry/TRegistry.h"

#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

struct LockCase {
    const char* name;
    std::optional<std::chrono::milliseconds> heldFor; // nothing: until the test is done
    bool writeSucceeds;
};

void PrintTo(const LockCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Well inside the wait the registry allows itself, so that the write must wait and then succeed.
const LockCase kLockCases[] = {
    {"HeldThroughout", std::nullopt, false},
    {"ReleasedAfterAWhile", 300ms, true},
};

class LockTest : public RegistryFixture, public ::testing::WithParamInterface<LockCase> {};

// Another copy of the program in the middle of its commit: it holds the lock file's flock().
int holdLock(const std::filesystem::path& lockFile, const LockCase& lockCase, SignalPipe& locked,
             SignalPipe& release) {
    release.closeWritingEnd();
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) {
        return 1;
    }
    locked.send();
    if (lockCase.heldFor) {
        std::this_thread::sleep_for(*lockCase.heldFor);
    } else {
        release.receive();
    }
    return 0;
}

TEST_P(LockTest, CommitWaitsABoundedTimeForTheLock) {
    const std::string stored = programKeyFile("\"ricorsione\"=dword:00000004\n");
    writeFile(stored);
    SignalPipe locked;
    SignalPipe release;
    ChildProcess other(
        [&] { return holdLock(folder() / "registry.reg.lock", GetParam(), locked, release); });
    ASSERT_TRUE(locked.receive());

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true))
        << "opening an existing key reads it as it is once the wait runs out";
    bool written = true;
    try {
        registry.WriteInteger("ricorsione", 6);
    } catch (const ERegistryException& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'ricorsione'");
        written = false;
    }
    release.closeWritingEnd();

    EXPECT_EQ(written, GetParam().writeSucceeds);
    EXPECT_EQ(readFile(), GetParam().writeSucceeds
                              ? programKeyFile("\"ricorsione\"=dword:00000006\n")
                              : stored);
    EXPECT_EQ(other.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(OtherHolder, LockTest, ::testing::ValuesIn(kLockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another copy's close, paused between its first write and its second.
int closeWithAPause(SignalPipe& halfDone, SignalPipe& goOn) {
    goOn.closeWritingEnd();
    TRegistry registry;
    if (!registry.OpenKey(kProgramKey, true)) {
        return 1;
    }
    registry.WriteInteger("ricorsione", 6);
    halfDone.send();
    goOn.receive();
    registry.WriteInteger("evidenzia", 0);
    return 0;
}

struct PausedCloseCase {
    const char* name;
    std::chrono::milliseconds lockWait;
    std::string valuesRead; // "ricorsione evidenzia"
    std::optional<TRegistryFileTrouble> trouble;
};

void PrintTo(const PausedCloseCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

const PausedCloseCase kPausedCloseCases[] = {
    {"CloseGoesOnWithinTheWait", 30s, "6 0", std::nullopt},
    {"WaitRunsOut", 200ms, "6 1",
     TRegistryFileTrouble{{}, TRegistryFileTrouble::Cause::ReadWhileSaving}},
};

class PausedCloseTest : public RegistryFixture,
                        public ::testing::WithParamInterface<PausedCloseCase> {};

// A start waits for a close in progress and reads what it leaves, never the half of it; when the
// close takes longer than the wait, the start reads the file as it is, each value whole, and
// says so.
TEST_P(PausedCloseTest, StartReadsTheStateAfterTheCloseNeverAMix) {
    writeFile(programKeyFile("\"ricorsione\"=dword:00000004\n\"evidenzia\"=dword:00000001\n"));
    SignalPipe halfDone;
    SignalPipe goOn;
    ChildProcess other([&] { return closeWithAPause(halfDone, goOn); });
    ASSERT_TRUE(halfDone.receive());
    // Lets the close go on once the start below is well into its wait.
    std::thread resume([&goOn] {
        std::this_thread::sleep_for(500ms);
        goOn.closeWritingEnd();
    });

    std::string valuesRead;
    std::optional<TRegistryFileTrouble> trouble;
    {
        const PatientLockWait wait(GetParam().lockWait);
        TRegistry start;
        EXPECT_TRUE(start.OpenKey(kProgramKey, true));
        valuesRead = std::to_string(start.ReadInteger("ricorsione")) + " " +
                     std::to_string(start.ReadInteger("evidenzia"));
        trouble = start.FileTrouble();
    }
    resume.join();

    EXPECT_EQ(valuesRead, GetParam().valuesRead);
    EXPECT_EQ(trouble, GetParam().trouble);
    EXPECT_EQ(other.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(OtherCopy, PausedCloseTest, ::testing::ValuesIn(kPausedCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
