#include "SettingsFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PatientLockWait.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TBitBtn.h"
#include "toolkit/core/TLabel.h"
#include "toolkit/testing/TestSupport.h"
#include "window/TForm1.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

using Unit1::Form1;

namespace {

struct NoticeCase {
    const char* name;
    // Puts the settings file as the case has it; given the file's path.
    std::function<void(const std::filesystem::path& file)> make;
    std::string notice;
};

void PrintTo(const NoticeCase& noticeCase, std::ostream* out) {
    *out << noticeCase.name;
}

const std::string kDamaged = "Windows Registry Editor Version 5.00\n\n\"ricorsione\"=6\n";

// A sound export one byte over the size that a start reads.
std::string overTheSizeLimit() {
    constexpr std::size_t kLimit = 1024 * 1024;
    const std::string start =
        programKeyFile(valueLines({.level = 6})) + "[HKEY_CURRENT_USER\\Other]\n\"pad\"=\"";
    const std::string end = "\"\n\n";
    return start + std::string(kLimit + 1 - start.size() - end.size(), 'x') + end;
}

const NoticeCase kNoticeCases[] = {
    {"Missing", [](const std::filesystem::path&) {}, ""},
    {"Sound",
     [](const std::filesystem::path& file) {
         writeFileAt(file, programKeyFile(valueLines({.level = 6})));
     },
     ""},
    {"Damaged", [](const std::filesystem::path& file) { writeFileAt(file, kDamaged); },
     "Damaged settings kept as registry.reg.bak."},
    {"DamagedAgain",
     [](const std::filesystem::path& file) {
         writeFileAt(file.string() + ".bak", kDamaged);
         writeFileAt(file, kDamaged);
     },
     "Damaged settings kept as registry.reg.bak.1."},
    {"OverTheSizeLimit",
     [](const std::filesystem::path& file) { writeFileAt(file, overTheSizeLimit()); },
     "Too large (over 1 MiB): kept as registry.reg.bak."},
    {"DamagedElsewhere",
     [](const std::filesystem::path& file) {
         const auto target = file.parent_path().parent_path() / "dotfiles" / "vantel.reg";
         writeFileAt(target, kDamaged);
         std::filesystem::create_symlink(target, file);
     },
     "Settings file unusable; defaults in use."},
    {"FolderInItsPlace",
     [](const std::filesystem::path& file) { std::filesystem::create_directories(file); },
     "Settings file unusable; defaults in use."},
};

class NoticeTest : public SettingsTest, public testing::WithParamInterface<NoticeCase> {};

// Holds the settings file's lock as another copy in the middle of its close would.
class FileLockHolder {
public:
    explicit FileLockHolder(const std::string& lockFile)
        : fd_(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~FileLockHolder() { ::close(fd_); }
    FileLockHolder(const FileLockHolder&) = delete;
    FileLockHolder& operator=(const FileLockHolder&) = delete;

private:
    int fd_;
};

struct MeanwhileCase {
    const char* name;
    std::function<void()> write;
};

void PrintTo(const MeanwhileCase& meanwhileCase, std::ostream* out) {
    *out << meanwhileCase.name;
}

// Red wins a two-player game down the first column.
void endAGame() {
    TestSupport::PostMenuClick(*Form1->Duegiocatori1);
    Application->ProcessMessages();
    for (int disc = 0; disc < 7; ++disc) {
        TestSupport::PostClick(disc % 2 == 0 ? *Form1->BitBtn1 : *Form1->BitBtn2);
        Application->ProcessMessages();
    }
    ASSERT_EQ(Form1->Label1->Caption(), "Red won !");
}

const MeanwhileCase kMeanwhileCases[] = {
    {"GameEnd", endAGame},
    {"Close",
     [] {
         TestSupport::PostMenuClick(*Form1->Esci1);
         Application->ProcessMessages();
     }},
};

class DamagedMeanwhileTest : public SettingsTest,
                             public testing::WithParamInterface<MeanwhileCase> {};

// The start's new game clears the status bar, then the notice shows, once: the next new game
// clears it for good.
TEST_P(NoticeTest, StatusBarTellsOnceWhenTheFileCouldNotBeUsed) {
    std::filesystem::create_directories(registryFile().parent_path());
    GetParam().make(registryFile());
    testing::internal::CaptureStderr();
    startProgram();
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(Form1->StatusBar1->SimpleText(), GetParam().notice);
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());

    TestSupport::PostKey("F2");
    Application->ProcessMessages();
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "");
}

INSTANTIATE_TEST_SUITE_P(Files, NoticeTest, testing::ValuesIn(kNoticeCases),
                         [](const testing::TestParamInfo<NoticeCase>& info) {
                             return std::string(info.param.name);
                         });

// Another copy holds the file past the wait, saving: the start reads the file as it is and says
// so, and writes nothing.
TEST_F(SettingsTest, StartThatCouldNotWaitForAnotherCopysSaveSaysSo) {
    const std::string stored = programKeyFile(valueLines({.level = 6}));
    writeRegistryFile(stored);
    const FileLockHolder otherCopy(registryFile().string() + ".lock");
    const PatientLockWait shortWait(std::chrono::milliseconds(100));

    startProgram();

    expectWindowShows({.level = 6});
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "Settings read while another copy saved.");
    EXPECT_EQ(readRegistryFile(), stored);
}

// A write during the run that finds the file damaged meanwhile sets it aside, and the status
// bar says so as at the start: at a game's end, and at the close.
TEST_P(DamagedMeanwhileTest, WriteThatSetsTheFileAsideSaysSo) {
    startProgram();
    writeRegistryFile(kDamaged);
    testing::internal::CaptureStderr();

    GetParam().write();
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "Damaged settings kept as registry.reg.bak.");
    EXPECT_EQ(readFileAt(registryFile().string() + ".bak"), kDamaged);
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Writes, DamagedMeanwhileTest, testing::ValuesIn(kMeanwhileCases),
                         [](const testing::TestParamInfo<MeanwhileCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
