// vantel-solve: the exact score of each four-in-a-row position read from standard input.

#include "engine/MoveText.h"
#include "engine/ShippedBook.h"
#include "engine/Solver.h"
#include "resources/Version.h"
#include "solve/ByteStreams.h"
#include "solve/LineInput.h"
#include "solve/Options.h"
#include "solve/ScoreLine.h"

#include <iostream>
#include <string>

namespace {

constexpr int exitBadLine = 1;
constexpr int exitBadOption = 2;

// Solves every line of standard input; false when a line was no game.
bool solveLines(const SolveOptions& options) {
    solver::Solver solver(solver::shippedBook());
    bool allGood = true;
    std::string line;
    for (std::size_t number = 1; readLine(std::cin, line); ++number) {
        const solver::MovesRead moves = solver::readMoves(line);
        if (!moves.error.empty()) {
            std::cerr << "line " << number << ": " << moves.error << '\n';
            allGood = false;
            continue;
        }
        std::cout << line << ' ' << scoreText(solver, moves.position, options) << '\n';
    }
    return allGood;
}

} // namespace

int main(int argc, char** argv) {
    // This has to come before the first use of the standard streams; later its effect is
    // implementation-defined.
    std::ios::sync_with_stdio(false);
    useByteStreams();
    std::string error;
    // argv + 1 skips the program name. An empty result means the arguments were refused and error
    // holds the reason. Help and version return before a solver is built or input is read.
    const auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "vantel-solve: " << error << "\nTry 'vantel-solve --help'.\n";
        return exitBadOption;
    }
    if (options->help) {
        std::cout << usageText();
        return 0;
    }
    if (options->version) {
        std::cout << "vantel-solve " << VersionRecord::productVersion << '\n';
        return 0;
    }
    return solveLines(*options) ? 0 : exitBadLine;
}
