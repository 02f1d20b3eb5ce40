#include "ProgramRun.h"
#include "ProgramSignals.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

// The program as a desktop session ends it: a kill, the hang-up of its terminal or Ctrl+C,
// while it runs. It writes its settings as a close would and ends well.
namespace {

class TerminationTest : public testing::TestWithParam<int> {
protected:
    const TemporaryFolder configHome_;
};

TEST_P(TerminationTest, SettingsAreWrittenAndTheProgramEndsWell) {
    const int signal = GetParam();
    const ProgramRun run = runProgram(
        VANTEL_PROGRAM, {},
        {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CONFIG_HOME", configHome_.path().string()}},
        [signal](pid_t pid) { signalOnceWatched(pid, signal); });

    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(contentsOf(configHome_.path() / "vantel" / "registry.reg"),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Vantel]\n"
              "\"ricorsione\"=dword:00000004\n"
              "\"evidenzia\"=dword:00000001\n"
              "\"uomorosso\"=dword:00000001\n"
              "\"ingrandito\"=dword:00000000\n"
              "\"lineaVittoria\"=dword:00000001\n"
              "\n");
}

// A signal that comes while the program starts ends the start by the program's own way, as
// soon as its window is there: with success, and the stored settings untouched.
TEST_P(TerminationTest, SignalWhileStartingWritesNothing) {
    const int signal = GetParam();
    const std::filesystem::path file = configHome_.path() / "vantel" / "registry.reg";
    const std::string stored = "Windows Registry Editor Version 5.00\n"
                               "\n"
                               "[HKEY_CURRENT_USER\\Software\\Vantel]\n"
                               "\"ricorsione\"=dword:00000006\n"
                               "\n";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << stored;

    const ProgramRun run = runProgram(
        VANTEL_PROGRAM, {},
        {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CONFIG_HOME", configHome_.path().string()}},
        [signal](pid_t pid) { ::kill(pid, signal); }, {SIGTERM, SIGHUP, SIGINT});

    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(contentsOf(file), stored);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationTest, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                             switch (info.param) {
                             case SIGTERM:
                                 return std::string("Term");
                             case SIGHUP:
                                 return std::string("HangUp");
                             default:
                                 return std::string("Interrupt");
                             }
                         });

} // namespace
