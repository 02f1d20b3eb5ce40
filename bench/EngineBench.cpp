// One computer move, chooseColumn, at the three levels on the empty board (the worst case: no
// line of play ends early) and on a middle-game position; and the same search driven by the
// literal text form of the evaluation as the baseline.

#include "bench/RatioReporter.h"
#include "engine/Gioco.h"
#include "engine/TieBreak.h"
#include "tests/engine/literal/LiteralEvaluation.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr const char* tableEvaluation = "table";
constexpr const char* literalEvaluation = "literal";
constexpr std::array<std::int32_t, 3> levels{2, 4, 6};
constexpr int repetitions = 7;
constexpr double minimumSeconds = 0.2;

struct Position {
    const char* name;
    Board board;
};

constexpr Cell _ = emptyCell;
constexpr Cell x = manCell;
constexpr Cell o = computerCell;

// Five discs each, the computer to move.
constexpr Board middleGame{
    _, _, _, _, _, _, _, //
    _, _, _, _, _, _, _, //
    _, _, _, o, _, _, _, //
    _, _, _, x, _, _, _, //
    _, _, x, o, x, _, _, //
    _, o, x, o, x, o, _, //
};

std::int32_t tableChoice(const Board& board, std::int32_t depth) {
    ScoreVector scores;
    return chooseColumn(board, computerCell, depth, &scores);
}

std::int32_t literalChoice(const Board& board, std::int32_t depth) {
    return pickAmongBest(literalColumnScores(board, computerCell, depth));
}

template <typename Choose>
void registerMoves(const char* evaluation, Choose choose, const Position& position) {
    for (const std::int32_t depth : levels) {
        const std::string name =
            std::string(evaluation) + "/" + position.name + "/depth:" + std::to_string(depth);
        benchmark::RegisterBenchmark(
            name.c_str(),
            [choose, board = position.board, depth](benchmark::State& state) {
                for ([[maybe_unused]] auto iteration : state) {
                    benchmark::DoNotOptimize(choose(board, depth));
                }
            })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true)
            ->MinTime(minimumSeconds);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::array<Position, 2> positions{Position{"empty", Board{}},
                                            Position{"middle", middleGame}};
    for (const Position& position : positions) {
        registerMoves(tableEvaluation, tableChoice, position);
        registerMoves(literalEvaluation, literalChoice, position);
    }
    RatioReporter reporter(tableEvaluation, literalEvaluation);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
