// How long the man waits for the computer: from the man's disc drawn after its blink to the
// computer's first blink frame on the screen, on the real window offscreen: at the Hard level
// on two positions, and with "Computer plays perfectly" at every answer of 100 games in which
// the man drops his discs at random; or, asked for, games of a man who plays well and takes his
// time, which the computer thinks ahead on. The blink's own pauses go through a clock that notes
// the time instead of sleeping, so each gap between two pauses is exactly the work done in between.

#include "engine/CalendarClock.h"
#include "engine/MoveText.h"
#include "engine/ShippedBook.h"
#include "engine/Solver.h"
#include "tests/support/BoardPicture.h"
#include "toolkit/core/Sleep.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/testing/TestSupport.h"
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
#include <thread>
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

// The blinks' pauses as the clock notes them: when each began and ended. Unless they are real,
// the clock does not sleep, and the two are the same.
struct Pause {
    Clock::time_point start;
    Clock::time_point end;
};
std::vector<Pause> blinkPauses;
bool realPauses = false;

void notePause(std::uint32_t milliseconds) {
    const Clock::time_point start = Clock::now();
    if (realPauses) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    blinkPauses.push_back({start, Clock::now()});
}

double percentileMs(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

// The man's disc into `column` and the computer's answer; the man's wait, or nothing when his
// disc ended the game.
std::optional<double> playTurn(TBitBtn& column) {
    blinkPauses.clear();
    TestSupport::PostClick(column);
    Application->ProcessMessages();
    if (blinkPauses.size() <= manBlinkPauses) {
        return std::nullopt;
    }
    const auto gap = blinkPauses[manBlinkPauses].start - blinkPauses[manBlinkPauses - 1].end;
    return std::chrono::duration<double, std::milli>(gap).count();
}

double measureOnce(const Position& position) {
    Unit1::Form1->nuovoGioco(Unit1::Form1);
    Unit1::Board = boardFromPicture(position.picture);
    Unit1::drawBoard();
    const std::optional<double> wait = playTurn(*Unit1::Form1->BitBtn4);
    if (!wait) {
        std::fprintf(stderr, "the computer did not answer in %s\n", position.name);
        std::exit(EXIT_FAILURE);
    }
    return *wait;
}

void measureHardLevel() {
    const Position positions[] = {
        {"the empty board", ""},
        {"a middle game", "...o.../...x.../..xox../.oxoxo."},
    };
    std::printf("From the man's disc drawn to the computer's first blink frame, Hard level:\n");
    std::fflush(stdout);
    for (const Position& position : positions) {
        std::vector<double> samples;
        for (int run = 0; run < runs; ++run) {
            samples.push_back(measureOnce(position));
        }
        std::printf("  %-16s median %.2f ms, worst %.2f ms over %d runs\n", position.name,
                    percentileMs(samples, 0.5), *std::max_element(samples.begin(), samples.end()),
                    runs);
    }
}

// The columns that can take a disc.
std::vector<std::int32_t> openColumns() {
    std::vector<std::int32_t> open;
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        if (landingRow(Unit1::Board, column) != noRow) {
            open.push_back(column);
        }
    }
    return open;
}

struct Waits {
    double median;
    double percentile99;
    double worst;
    std::size_t count;
};

// Games against the perfect computer, which begins every other one, the man dropping into the
// column `manColumn` gives; the man's waits.
template <typename ManColumn> Waits playPerfectGames(int games, ManColumn manColumn) {
    Unit1::TForm1& form = *Unit1::Form1;
    std::vector<double> samples;
    for (int game = 0; game < games; ++game) {
        game % 2 == 0 ? form.Iniziauomo1Click(&form) : form.Iniziacomputer1Click(&form);
        form.nuovoGioco(&form);
        while (!form.Label1->Visible()) {
            const std::int32_t column = manColumn();
            if (const std::optional<double> wait = playTurn(*form.columnButtons()[column])) {
                samples.push_back(*wait);
            }
        }
        if ((game + 1) % 10 == 0) {
            std::printf("  %3d games, %zu answers, worst so far %.2f ms\n", game + 1,
                        samples.size(), *std::max_element(samples.begin(), samples.end()));
            std::fflush(stdout);
        }
    }
    return {percentileMs(samples, 0.5), percentileMs(samples, 0.99),
            *std::max_element(samples.begin(), samples.end()), samples.size()};
}

// The man drops at random, the same games in every run. True when the waits meet their
// targets.
bool measurePerfectComputer() {
    std::mt19937 man(2026);
    const Waits waits = playPerfectGames(perfectGames, [&man] {
        const std::vector<std::int32_t> open = openColumns();
        return open[man() % open.size()];
    });
    std::printf("The same with \"Computer plays perfectly\", %d games of a man at random:\n"
                "  median %.2f ms (target %.0f), 99th percentile %.2f ms (target %.0f), worst "
                "%.2f ms over %zu answers\n",
                perfectGames, waits.median, perfectMedianTargetMs, waits.percentile99,
                perfectPercentile99TargetMs, waits.worst, waits.count);
    return waits.median <= perfectMedianTargetMs &&
           waits.percentile99 <= perfectPercentile99TargetMs;
}

// A man who plays one of the best columns nine times in ten, any column otherwise, and takes
// `thinkMs` over each disc with the window's message loop running, as a real man does, while
// the blinks take their real time: the computer's answers then come from what it thought out
// meanwhile.
void measureThinkingMan(int games, int thinkMs) {
    realPauses = true;
    solver::Solver manSolver(solver::shippedBook());
    std::mt19937 man(2026);
    std::bernoulli_distribution playsBest(0.9);
    const Waits waits = playPerfectGames(games, [&] {
        const auto thought = Clock::now() + std::chrono::milliseconds(thinkMs);
        std::vector<std::int32_t> columns = openColumns();
        const std::optional<solver::Position> position =
            solver::positionFromBoard(Unit1::Board, manCell);
        if (position && playsBest(man)) {
            const solver::BestColumns best = *manSolver.bestColumns(*position);
            std::erase_if(columns, [&best](std::int32_t column) { return !best[column]; });
        }
        while (Clock::now() < thought) {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return columns[man() % columns.size()];
    });
    std::printf("The same, %d games of a man who plays a best column nine times in ten and "
                "thinks %d ms over each disc, the blinks in real time:\n"
                "  median %.2f ms, 99th percentile %.2f ms, worst %.2f ms over %zu answers\n",
                games, thinkMs, waits.median, waits.percentile99, waits.worst, waits.count);
}

} // namespace

// With no argument, the Hard level and the man at random; with GAMES THINK_MS, the man who
// thinks instead.
int main(int argc, char** argv) {
    if (argc != 1 && argc != 3) {
        std::fprintf(stderr, "usage: vantel_turn_latency [GAMES THINK_MS]\n");
        return EXIT_FAILURE;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const ScopedSleepClock clock(notePause);
    TestSupport::Start();
    Unit1::createProgramForms();
    TestSupport::ShowForm(*Unit1::Form1);
    bool onTarget = true;
    if (argc == 1) {
        Unit1::Form1->Difficilemolto1Click(Unit1::Form1);
        measureHardLevel();
    }
    Unit1::Form1->Computerperfetto1Click(Unit1::Form1);
    if (argc == 1) {
        onTarget = measurePerfectComputer();
    } else {
        measureThinkingMan(std::atoi(argv[1]), std::atoi(argv[2]));
    }
    TestSupport::Finish();
    return onTarget ? EXIT_SUCCESS : EXIT_FAILURE;
}
