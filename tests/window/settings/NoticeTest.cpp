#include "SettingsFixture.h"
#include "tests/support/FileBytes.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/testing/TestSupport.h"
#include "window/TForm1.h"

#include <filesystem>
#include <functional>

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

} // namespace
