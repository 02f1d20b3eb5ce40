// How long the man waits for the computer: from the man's disc drawn after its blink to the
// computer's first blink frame on the screen, at the Hard level, on the real window offscreen.
// The blink's own pauses go through a clock that notes the time instead of sleeping, so each
// gap between two pauses is exactly the work done in between.

#include "engine/CalendarClock.h"
#include "tests/support/BoardPicture.h"
#include "toolkit/Sleep.h"
#include "toolkit/TApplication.h"
#include "toolkit/TestSupport.h"
#include "window/GameState.h"
#include "window/Painter.h"
#include "window/Program.h"
#include "window/TForm1.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int runs = 25;
// The man's blink makes 10 pauses; the 11th follows the computer's first frame.
constexpr std::size_t manBlinkPauses = 10;

struct Position {
    const char* name;
    const char* picture; // before the man's move into column 3
};

double medianMs(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double measureOnce(const Position& position, std::vector<Clock::time_point>& pauses) {
    Unit1::Form1->nuovoGioco(Unit1::Form1);
    Unit1::Board = boardFromPicture(position.picture);
    Unit1::drawBoard();
    pauses.clear();
    TestSupport::PostClick(*Unit1::Form1->BitBtn4);
    Application->ProcessMessages();
    if (pauses.size() <= manBlinkPauses) {
        std::fprintf(stderr, "the computer did not answer in %s\n", position.name);
        std::exit(EXIT_FAILURE);
    }
    const auto gap = pauses[manBlinkPauses] - pauses[manBlinkPauses - 1];
    return std::chrono::duration<double, std::milli>(gap).count();
}

} // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<Clock::time_point> pauses;
    const ScopedSleepClock clock([&pauses](std::uint32_t) { pauses.push_back(Clock::now()); });
    TestSupport::Start();
    Unit1::createProgramForms();
    TestSupport::ShowForm(*Unit1::Form1);
    Unit1::Form1->Difficilemolto1Click(Unit1::Form1);

    const Position positions[] = {
        {"the empty board", ""},
        {"a middle game", "...o.../...x.../..xox../.oxoxo."},
    };
    std::printf("From the man's disc drawn to the computer's first blink frame, Hard level:\n");
    for (const Position& position : positions) {
        std::vector<double> samples;
        for (int run = 0; run < runs; ++run) {
            samples.push_back(measureOnce(position, pauses));
        }
        std::printf("  %-16s median %.2f ms, worst %.2f ms over %d runs\n", position.name,
                    medianMs(samples), *std::max_element(samples.begin(), samples.end()), runs);
    }
    TestSupport::Finish();
    return EXIT_SUCCESS;
}
