// Measures the program's start as its user sees it: from the moment it is started to the first
// time the X server shows its board drawn; then, with the program left alone, its resident
// memory and the CPU time and wake-ups it spends while the man thinks.
//   vantel_start_probe <program> [runs] [idle seconds]
// Run it on a display of its own ($DISPLAY) with an empty settings folder ($XDG_CONFIG_HOME),
// so that the normal board comes up; scripts/measure-start does both.

#include "ChildProcess.h"
#include "ProcessUsage.h"
#include "ScreenWatch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kWindowTitle = "Vantel";
constexpr int kDefaultRuns = 20;
constexpr int kDefaultIdleSeconds = 5;
constexpr auto kPollInterval = 200us;
constexpr auto kGiveUpAfter = 15s;
constexpr auto kSettleTime = 1s;
constexpr double kKiBPerMiB = 1024.0;

// The normal board's picture sits at (8, 46) in a client area of 310 pixels, the bottom of the
// window; the menu bar above it takes whatever the style gives it. At picture (40, 40) four
// cells meet on the blue board; at (20, 20) is the middle of the first white hole.
constexpr int kClientHeight = 310;
constexpr int kPictureLeft = 8;
constexpr int kPictureTop = 46;
constexpr int kBoardSpot = 40;
constexpr int kHoleSpot = 20;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

bool showsTheBoard(const ScreenWatch& screen, const ScreenWatch::Window& window) {
    const int pictureTop = window.height - kClientHeight + kPictureTop;
    return screen.pixel(window, kPictureLeft + kBoardSpot, pictureTop + kBoardSpot) == kBlue &&
           screen.pixel(window, kPictureLeft + kHoleSpot, pictureTop + kHoleSpot) == kWhite;
}

// Seconds from the start of the program to the first poll that sees its board.
double secondsToFirstPaint(const ScreenWatch& screen, ChildProcess& program,
                           Clock::time_point start) {
    while (Clock::now() - start < kGiveUpAfter) {
        if (!program.running()) {
            throw std::runtime_error("the program ended before showing its window");
        }
        if (const auto window = screen.viewableWindow(kWindowTitle);
            window && showsTheBoard(screen, *window)) {
            return std::chrono::duration<double>(Clock::now() - start).count();
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    throw std::runtime_error("no painted window within the time allowed");
}

void reportIdle(pid_t pid, int idleSeconds) {
    std::this_thread::sleep_for(kSettleTime);
    const std::int64_t resident = processUsage::residentKiB(pid);
    const std::int64_t peak = processUsage::peakResidentKiB(pid);
    const std::int64_t ticksBefore = processUsage::cpuTicks(pid);
    const std::int64_t switchesBefore = processUsage::contextSwitches(pid);
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    const std::int64_t ticks = processUsage::cpuTicks(pid) - ticksBefore;
    const std::int64_t switches = processUsage::contextSwitches(pid) - switchesBefore;
    std::printf("resident memory 1 s after start: %.1f MiB (VmRSS %lld kB, peak VmHWM %lld kB)\n",
                static_cast<double>(resident) / kKiBPerMiB, static_cast<long long>(resident),
                static_cast<long long>(peak));
    std::printf("idle for %d s: %lld clock ticks of CPU (%.3f s, utime+stime), %lld wake-ups\n",
                idleSeconds, static_cast<long long>(ticks),
                static_cast<double>(ticks) * processUsage::secondsPerTick(),
                static_cast<long long>(switches));
}

void reportStarts(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    const std::size_t middle = seconds.size() / 2;
    const double median =
        seconds.size() % 2 == 1 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
    std::printf("start to first painted window over %zu runs: median %.3f s, min %.3f s, "
                "max %.3f s\n",
                seconds.size(), median, seconds.front(), seconds.back());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [runs] [idle seconds]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const std::string program = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultRuns;
    const int idleSeconds = argc > 3 ? std::max(1, std::atoi(argv[3])) : kDefaultIdleSeconds;
    try {
        const ScreenWatch screen;
        std::vector<double> seconds;
        for (int run = 0; run < runs; ++run) {
            const Clock::time_point start = Clock::now();
            ChildProcess child(program);
            seconds.push_back(secondsToFirstPaint(screen, child, start));
        }
        reportStarts(seconds);
        const Clock::time_point start = Clock::now();
        ChildProcess child(program);
        secondsToFirstPaint(screen, child, start);
        reportIdle(child.pid(), idleSeconds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
