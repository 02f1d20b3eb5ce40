#include "solve/ScoreLine.h"

namespace {

int signOf(int score) {
    return (score > 0) - (score < 0);
}

std::string analysisText(solver::Solver& solver, const solver::Position& position, bool weak) {
    // Without a stop token the job always ends with its answer.
    const solver::Analysis analysis = *solver.analyse(position);
    std::string text;
    for (const std::optional<int>& score : analysis) {
        if (!text.empty()) {
            text += ' ';
        }
        text += score ? std::to_string(weak ? signOf(*score) : *score) : "-";
    }
    return text;
}

} // namespace

std::string scoreText(solver::Solver& solver, const solver::Position& position,
                      const SolveOptions& options) {
    if (options.analyse) {
        return analysisText(solver, position, options.weak);
    }
    const std::optional<int> score =
        options.weak ? solver.solveWeak(position) : solver.solve(position);
    return std::to_string(*score);
}
