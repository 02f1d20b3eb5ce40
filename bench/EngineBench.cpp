// One computer move, chooseColumn, at the three levels, against the same search driven by the
// literal text form of the evaluation as the baseline, both measured in one run in alternation.
//
// Every repetition walks through positions from random games, each taken once: a position
// searched again and again lets the branch predictors learn its search, and makes the small
// depths look up to 1.8 times faster than a game sees them. The walk is long enough that what
// they could learn of it no longer helps (a longer walk no longer makes a move any slower).
//
// The clock is the thread's processor time, so that the time the machine gives other processes
// is not counted. What the load still changes (shared caches, a core's other hardware thread, the
// clock frequency) weighs on both evaluations alike: they take the positions in turns, one after
// the other on the same positions, the order changing every turn, and their ratio is taken
// within each repetition. The repetitions of the three depths run in a shuffled order, so that a
// spell of contention on the machine, which can shift the ratio itself for some seconds, falls on
// a few repetitions of each depth and shows in the spread instead of moving a median.

#include "bench/RandomPositions.h"
#include "bench/RatioReporter.h"
#include "engine/Gioco.h"
#include "engine/TieBreak.h"
#include "tests/engine/literal/LiteralEvaluation.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <span>
#include <string>
#include <time.h>
#include <vector>

namespace {

constexpr const char* tableEvaluation = "table";
constexpr const char* literalEvaluation = "literal";
constexpr int repetitions = 7;
// Before the caller's own arguments, so that one given on the command line still wins.
char shuffledRepetitions[] = "--benchmark_enable_random_interleaving=true";

struct Level {
    std::int32_t depth;
    std::size_t positions;     // walked through by every repetition
    std::size_t turnPositions; // timed together, then the same ones by the other evaluation
};

// A turn of the table evaluation lasts a millisecond or more, so that reading the clock, a
// system call of about a microsecond, costs a thousandth at most. Depth 6 is too large a search
// for the predictors to learn even from one position, and its baseline takes a tenth of a
// second a move: a few positions make its walk.
constexpr std::array<Level, 3> levels{{{2, 4096, 1024}, {4, 256, 32}, {6, 8, 1}}};
static_assert(std::ranges::all_of(levels,
                                  [](const Level& level) {
                                      return level.positions % level.turnPositions == 0;
                                  }),
              "a walk is made of whole turns");
constexpr std::size_t walkedPositions = std::ranges::max(levels, {}, &Level::positions).positions;

using Positions = std::span<const Board>;

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::int32_t tableChoice(const Board& board, std::int32_t depth) {
    ScoreVector scores;
    return chooseColumn(board, computerCell, depth, &scores);
}

std::int32_t literalChoice(const Board& board, std::int32_t depth) {
    return pickAmongBest(literalColumnScores(board, computerCell, depth));
}

template <typename Choose>
double secondsToChoose(Choose choose, Positions positions, std::int32_t depth) {
    const double start = threadSeconds();
    for (const Board& board : positions) {
        benchmark::DoNotOptimize(choose(board, depth));
    }
    return threadSeconds() - start;
}

void pairedMoves(benchmark::State& state, const Level& level, Positions walk) {
    double tableSeconds = 0;
    double literalSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t first = 0; first < walk.size(); first += level.turnPositions) {
            const Positions turn = walk.subspan(first, level.turnPositions);
            const bool tableFirst = (first / level.turnPositions) % 2 == 0;
            if (tableFirst) {
                tableSeconds += secondsToChoose(tableChoice, turn, level.depth);
            }
            literalSeconds += secondsToChoose(literalChoice, turn, level.depth);
            if (!tableFirst) {
                tableSeconds += secondsToChoose(tableChoice, turn, level.depth);
            }
        }
    }
    const double moves = static_cast<double>(state.iterations()) * walk.size();
    state.counters[moveTimeCounter(tableEvaluation)] = tableSeconds / moves * 1e6;
    state.counters[moveTimeCounter(literalEvaluation)] = literalSeconds / moves * 1e6;
    state.counters[ratioCounter] = literalSeconds / tableSeconds;
}

double smallest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

double largest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

void registerLevel(const Level& level, Positions positions) {
    const std::string name =
        "depth:" + std::to_string(level.depth) + "/positions:" + std::to_string(level.positions);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [level, walk = positions.first(level.positions)](
                                     benchmark::State& state) { pairedMoves(state, level, walk); })
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(minimumAggregate, smallest)
        ->ComputeStatistics(maximumAggregate, largest)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, shuffledRepetitions);
    int argumentCount = static_cast<int>(arguments.size());
    benchmark::Initialize(&argumentCount, arguments.data());
    benchmark::AddCustomContext("build", VANTEL_BUILD_TYPE);
    const std::vector<Board> positions = randomComputerPositions(walkedPositions);
    for (const Level& level : levels) {
        registerLevel(level, positions);
    }
    RatioReporter reporter(tableEvaluation, literalEvaluation);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
