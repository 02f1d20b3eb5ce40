/*
 * Polls a child process's status in /proc until it has a handler for a signal, then sends that
 * signal; also reads whole files and owns a temporary folder.
 */
#include "ProgramSignals.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto kStartAllowance = 60s;

} // namespace

bool catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:")) {
            const unsigned long long caught = std::stoull(
                line.substr(line.find_first_not_of(" \t", sizeof("SigCgt:") - 1)), nullptr, 16);
            // Bit n-1 stands for signal n: for SIGTERM, 15, a mask of 4000 has bit 14 set and
            // gives true.
            return (caught >> (signal - 1)) & 1U;
        }
    }
    return false;
}

void signalOnceWatched(pid_t pid, int signal) {
    const auto deadline = std::chrono::steady_clock::now() + kStartAllowance;
    // Sent before the handler is there, a signal such as SIGTERM would end the program by its
    // default action.
    while (!catches(pid, signal) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ::kill(pid, signal);
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantel-end-XXXXXX");
    // The X's are overwritten in place, so the pattern then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error here keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
