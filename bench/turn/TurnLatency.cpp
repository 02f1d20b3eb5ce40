// How long the man waits for the computer: from the man's disc drawn after its blink to the
// computer's first blink frame on the screen, on the real window offscreen: at the Hard level
// on two positions, and with "Computer plays perfectly" at every answer of 100 games in which
// the man drops his discs at random. The blink's own pauses go through a clock that notes the
// time instead of sleeping, so each gap between two pauses is exactly the work done in between.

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
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int runs = 25;
constexpr int perfectGames = 100;
// The targets of the perfect computer's answer.
constexpr double perfectMedianTargetMs = 50;
constexpr double perfectPercentile99TargetMs = 1000;
// The man's blink makes 10 pauses; the 11th follows the computer's first frame.
constexpr std::size_t manBlinkPauses = 10;

struct Position {
    const char* name;
    const char* picture; // before the man's move into column 3
};

double percentileMs(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

// The man's disc into `column` and the computer's answer; the man's wait, or nothing when his
// disc ended the game.
std::optional<double> playTurn(TBitBtn& column, std::vector<Clock::time_point>& pauses) {
    pauses.clear();
    TestSupport::PostClick(column);
    Application->ProcessMessages();
    if (pauses.size() <= manBlinkPauses) {
        return std::nullopt;
    }
    const auto gap = pauses[manBlinkPauses] - pauses[manBlinkPauses - 1];
    return std::chrono::duration<double, std::milli>(gap).count();
}

double measureOnce(const Position& position, std::vector<Clock::time_point>& pauses) {
    Unit1::Form1->nuovoGioco(Unit1::Form1);
    Unit1::Board = boardFromPicture(position.picture);
    Unit1::drawBoard();
    const std::optional<double> wait = playTurn(*Unit1::Form1->BitBtn4, pauses);
    if (!wait) {
        std::fprintf(stderr, "the computer did not answer in %s\n", position.name);
        std::exit(EXIT_FAILURE);
    }
    return *wait;
}

void measureHardLevel(std::vector<Clock::time_point>& pauses) {
    const Position positions[] = {
        {"the empty board", ""},
        {"a middle game", "...o.../...x.../..xox../.oxoxo."},
    };
    std::printf("From the man's disc drawn to the computer's first blink frame, Hard level:\n");
    std::fflush(stdout);
    for (const Position& position : positions) {
        std::vector<double> samples;
        for (int run = 0; run < runs; ++run) {
            samples.push_back(measureOnce(position, pauses));
        }
        std::printf("  %-16s median %.2f ms, worst %.2f ms over %d runs\n", position.name,
                    percentileMs(samples, 0.5), *std::max_element(samples.begin(), samples.end()),
                    runs);
    }
}

// The man drops at random, the same games in every run; the computer begins every other game.
// True when the waits meet their targets.
bool measurePerfectComputer(std::vector<Clock::time_point>& pauses) {
    Unit1::TForm1& form = *Unit1::Form1;
    form.Computerperfetto1Click(&form);
    std::mt19937 man(2026);
    std::vector<double> samples;
    for (int game = 0; game < perfectGames; ++game) {
        game % 2 == 0 ? form.Iniziauomo1Click(&form) : form.Iniziacomputer1Click(&form);
        form.nuovoGioco(&form);
        while (!form.Label1->Visible()) {
            std::vector<std::int32_t> open;
            for (std::int32_t column = 0; column < boardColumns; ++column) {
                if (landingRow(Unit1::Board, column) != noRow) {
                    open.push_back(column);
                }
            }
            const std::int32_t column = open[man() % open.size()];
            if (const std::optional<double> wait =
                    playTurn(*form.columnButtons()[column], pauses)) {
                samples.push_back(*wait);
            }
        }
        if ((game + 1) % 10 == 0) {
            std::printf("  %3d games, %zu answers, worst so far %.2f ms\n", game + 1,
                        samples.size(), *std::max_element(samples.begin(), samples.end()));
            std::fflush(stdout);
        }
    }
    const double median = percentileMs(samples, 0.5);
    const double percentile99 = percentileMs(samples, 0.99);
    std::printf("The same with \"Computer plays perfectly\", %d games of a man at random:\n"
                "  median %.2f ms (target %.0f), 99th percentile %.2f ms (target %.0f), worst "
                "%.2f ms over %zu answers\n",
                perfectGames, median, perfectMedianTargetMs, percentile99,
                perfectPercentile99TargetMs, *std::max_element(samples.begin(), samples.end()),
                samples.size());
    return median <= perfectMedianTargetMs && percentile99 <= perfectPercentile99TargetMs;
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
    measureHardLevel(pauses);
    const bool perfectOnTarget = measurePerfectComputer(pauses);
    TestSupport::Finish();
    return perfectOnTarget ? EXIT_SUCCESS : EXIT_FAILURE;
}
