// Writes a set of positions for measuring the solver: positions from random games, each with
// the number of discs its class asks for and a game that ends within 14 more discs with perfect
// play, each line the columns played, a space and the exact score. Usage:
//   vantel_position_sets end|middle|opening COUNT SEED

#include "engine/Solver.h"
#include "engine/SolverPosition.h"
#include "engine/SolverScore.h"
#include "engine/SolverSearch.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using solver::Position;

constexpr int pliesToEnd = 14;

struct PositionClass {
    const char* name;
    int fewestDiscs;
    int mostDiscs;
};

constexpr PositionClass classes[] = {
    {"end", 29, solver::solverCells - 1},
    {"middle", 15, 28},
    {"opening", 0, 14},
};

// The moves of a random game until it is won or the board is full.
std::string randomGame(std::mt19937_64& random) {
    Position position;
    std::string moves;
    std::uniform_int_distribution<int> columns(0, solver::solverColumns - 1);
    while (!position.boardFull()) {
        const int column = columns(random);
        if (!position.canPlay(column)) {
            continue;
        }
        const bool wins = position.isWinningMove(column);
        position.play(column);
        moves += static_cast<char>('1' + column);
        if (wins) {
            break;
        }
    }
    return moves;
}

Position positionOf(const std::string& moves) {
    Position position;
    for (const char move : moves) {
        position.play(move - '1');
    }
    return position;
}

// Whether the game ends within `plies` more discs when both sides play perfectly; asked as two
// null-window questions, which settle far faster than the exact score.
bool endsWithin(solver::SolverSearch& search, const Position& position, int plies) {
    const int moves = position.moveCount();
    if (solver::solverCells - moves <= plies) {
        return true;
    }
    const int quickWin = solver::winWithDiscScore(moves / 2 + (plies + 1) / 2);
    const int quickLoss = -solver::winWithDiscScore((moves + 1) / 2 + plies / 2);
    return search.negamax(position, quickWin - 1, quickWin) >= quickWin ||
           search.negamax(position, quickLoss, quickLoss + 1) <= quickLoss;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vantel_position_sets end|middle|opening COUNT SEED\n";
        return 2;
    }
    const PositionClass* wanted = nullptr;
    for (const PositionClass& candidate : classes) {
        if (std::string(argv[1]) == candidate.name) {
            wanted = &candidate;
        }
    }
    if (wanted == nullptr) {
        std::cerr << "vantel_position_sets: unknown class '" << argv[1] << "'\n";
        return 2;
    }
    const int count = std::atoi(argv[2]);
    std::mt19937_64 random(std::strtoull(argv[3], nullptr, 10));
    solver::TranspositionTable table;
    table.prepare();
    solver::Solver exact;
    for (int made = 0; made < count;) {
        const std::string game = randomGame(random);
        const int most = std::min<int>(wanted->mostDiscs, static_cast<int>(game.size()) - 1);
        if (most < wanted->fewestDiscs) {
            continue;
        }
        std::uniform_int_distribution<int> discs(wanted->fewestDiscs, most);
        const std::string moves = game.substr(0, discs(random));
        const Position position = positionOf(moves);
        solver::SolverSearch search(table, nullptr, {});
        if (position.canWinNext() || !endsWithin(search, position, pliesToEnd)) {
            continue;
        }
        std::cout << moves << ' ' << *exact.solve(position) << '\n';
        ++made;
    }
    return 0;
}
