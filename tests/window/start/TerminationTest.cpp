#include "ProgramRun.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <thread>

// The program as a desktop session ends it: a kill, or the hang-up of its terminal, while it
// runs. It writes its settings as a close would and ends well.
namespace {

using namespace std::chrono_literals;

constexpr auto kStartAllowance = 60s;

// The signals the process has a handler for, from its status in /proc.
bool catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:")) {
            const unsigned long long caught = std::stoull(
                line.substr(line.find_first_not_of(" \t", sizeof("SigCgt:") - 1)), nullptr, 16);
            return (caught >> (signal - 1)) & 1U;
        }
    }
    return false;
}

// Sends the signal once the program watches for it, that is once its window is up.
void signalOnceWatched(pid_t pid, int signal) {
    const auto deadline = std::chrono::steady_clock::now() + kStartAllowance;
    while (!catches(pid, signal) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    ::kill(pid, signal);
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TerminationTest : public testing::TestWithParam<int> {
protected:
    TerminationTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantel-end-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        configHome_ = pattern;
    }
    ~TerminationTest() override { std::filesystem::remove_all(configHome_); }

    std::filesystem::path configHome_;
};

TEST_P(TerminationTest, SettingsAreWrittenAndTheProgramEndsWell) {
    const int signal = GetParam();
    const ProgramRun run =
        runProgram(VANTEL_PROGRAM, {},
                   {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CONFIG_HOME", configHome_.string()}},
                   [signal](pid_t pid) { signalOnceWatched(pid, signal); });

    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(contentsOf(configHome_ / "vantel" / "registry.reg"),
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

INSTANTIATE_TEST_SUITE_P(Signals, TerminationTest, testing::Values(SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "Term" : "HangUp");
                         });

} // namespace
