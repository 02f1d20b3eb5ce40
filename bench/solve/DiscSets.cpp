// Writes the positions that time the analysis at every number of discs: for each number from 0
// to 41, up to PER_COUNT distinct positions (a position and its mirror image count as one) of
// random games, each disc dropped into a column chosen uniformly among those not full, where
// nobody has completed four yet. Fewer when that number of discs has fewer such positions. One
// position a line, the columns played, fewest discs first. Usage:
//   vantel_disc_sets PER_COUNT SEED

#include "engine/SolverPosition.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>

namespace {

using solver::Position;

// Draws after this many games that bring no new position tell that a number of discs has no
// more positions to give.
constexpr int fruitlessDrawLimit = 20'000;

// The moves of a random game of `discs` discs in which nobody completed four; empty when one
// did first (the empty board is the game of no discs).
std::string randomOpenGame(std::mt19937_64& random, int discs, Position& position) {
    position = Position{};
    std::string moves;
    std::uniform_int_distribution<int> columns(0, solver::solverColumns - 1);
    while (position.moveCount() < discs) {
        const int column = columns(random);
        if (!position.canPlay(column)) {
            continue;
        }
        if (position.isWinningMove(column)) {
            return {};
        }
        position.play(column);
        moves += static_cast<char>('1' + column);
    }
    return moves;
}

void writePositionsOf(int discs, int perCount, std::mt19937_64& random) {
    std::set<std::uint64_t> seen;
    for (int fruitless = 0;
         static_cast<int>(seen.size()) < perCount && fruitless < fruitlessDrawLimit;) {
        Position position;
        const std::string moves = randomOpenGame(random, discs, position);
        if (position.moveCount() != discs || !seen.insert(position.canonicalKey()).second) {
            ++fruitless;
            continue;
        }
        fruitless = 0;
        std::cout << moves << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vantel_disc_sets PER_COUNT SEED\n";
        return 2;
    }
    const int perCount = std::atoi(argv[1]);
    std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10));
    for (int discs = 0; discs < solver::solverCells; ++discs) {
        writePositionsOf(discs, perCount, random);
    }
    return 0;
}
