/*
 * Turns solver results into the text printed after a position: one entry per column, or a single
 * score that may be followed by its best columns. The public function picks the form from the
 * options and the helpers above it build the string. All of them query the solver they are handed,
 * so a score with best columns takes two queries.
 */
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

std::string bestColumnsText(solver::Solver& solver, const solver::Position& position) {
    const solver::BestColumns best = *solver.bestColumns(position);
    std::string text;
    for (int column = 0; column < solver::solverColumns; ++column) {
        if (best[column]) {
            // Columns are numbered from 1 and run together, so indexes 2 and 3 print as 34.
            text += static_cast<char>('1' + column);
        }
    }
    return text.empty() ? "-" : text;
}

} // namespace

std::string scoreText(solver::Solver& solver, const solver::Position& position,
                      const SolveOptions& options) {
    // Tested first, so best has no effect together with analyse, while weak still does.
    if (options.analyse) {
        return analysisText(solver, position, options.weak);
    }
    const std::optional<int> score =
        options.weak ? solver.solveWeak(position) : solver.solve(position);
    if (options.best) {
        return std::to_string(*score) + ' ' + bestColumnsText(solver, position);
    }
    return std::to_string(*score);
}
