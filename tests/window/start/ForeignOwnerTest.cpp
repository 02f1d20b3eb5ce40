/*
 * Runs the real program as another user through setpriv and checks that a file of root's comes out
 * untouched. SetUp, itself run as root, gives the folders to that user but keeps the file. The
 * test then starts the program, ends it with SIGTERM once it watches for signals, and looks at its
 * status, its errors and the file. Without root or setpriv the tests are skipped.
 */
#include "ProgramRun.h"
#include "ProgramSignals.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// The program run as a user whose settings folder holds a registry file of root's, which that
// user may read but not write: the file is never replaced, taken over or set aside, and the close
// says that it could not store the settings.
namespace {

constexpr uid_t kOtherUser = 65534; // nobody
// The ids must match kOtherUser, to whom SetUp gives the folders. Clearing the groups drops root's
// supplementary groups, which could still grant access.
constexpr const char* kAsOtherUser[] = {"--reuid=65534", "--regid=65534", "--clear-groups"};
const std::filesystem::path kSetpriv = "/usr/bin/setpriv";

struct ForeignFileCase {
    const char* name;
    std::string stored;
};

void PrintTo(const ForeignFileCase& fileCase, std::ostream* out) {
    *out << fileCase.name;
}

const ForeignFileCase kForeignFileCases[] = {
    {"Sound", "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\Vantel]\n"
              "\"ricorsione\"=dword:00000006\n\n"},
    {"Damaged", "Windows Registry Editor Version 5.00\n\n\"ricorsione\"=6\n"},
};

class ForeignOwnerTest : public testing::TestWithParam<ForeignFileCase> {
protected:
    void SetUp() override {
        if (::geteuid() != 0 || !std::filesystem::exists(kSetpriv)) {
            GTEST_SKIP() << "runs the program as uid 65534, which needs root and setpriv";
        }
        std::filesystem::create_directories(folder());
        // Owning the folder lets the user rename or delete the file in it even without write
        // access to the file itself. Only so does the test show that the program refrains from it.
        for (const auto& path : {home_.path(), home_.path() / "vantel"}) {
            ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0);
        }
        std::ofstream(file(), std::ios::binary) << GetParam().stored;
        ASSERT_EQ(::chmod(file().c_str(), 0644), 0);
    }

    std::filesystem::path folder() const { return home_.path() / "vantel"; }
    std::filesystem::path file() const { return folder() / "registry.reg"; }

private:
    const TemporaryFolder home_;
};

TEST_P(ForeignOwnerTest, FileTheUserMayNotWriteIsNeverReplaced) {
    std::vector<std::string> arguments(std::begin(kAsOtherUser), std::end(kAsOtherUser));
    // setpriv replaces itself with the program, so the pid that gets the signal is the program's
    // own.
    arguments.emplace_back(VANTEL_PROGRAM);
    const ProgramRun run = runProgram(
        kSetpriv, arguments,
        {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CONFIG_HOME", folder().parent_path().string()}},
        [](pid_t pid) { signalOnceWatched(pid, SIGTERM); });

    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_THAT(run.errors, testing::HasSubstr("Vantel: Failed to set data for 'ricorsione'\n"));
    EXPECT_EQ(contentsOf(file()), GetParam().stored);
    struct stat info {};
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    // Equal text would not reveal a copy put in the file's place; such a copy would belong to uid
    // 65534.
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".bak"));
}

INSTANTIATE_TEST_SUITE_P(RootsFile, ForeignOwnerTest, testing::ValuesIn(kForeignFileCases),
                         [](const testing::TestParamInfo<ForeignFileCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
