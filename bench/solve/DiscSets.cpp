// Writes the positions that time the analysis at every number of discs: for each number from 0
// to 41, up to PER_COUNT distinct positions (a position and its mirror image count as one) of
// random games, each disc dropped into a column chosen uniformly among those not full, where
// nobody has completed four yet. Fewer when that number of discs has fewer such positions. One
// position a line, the columns played, fewest discs first. Usage:
//   vantel_disc_sets PER_COUNT SEED

#include "engine/MoveText.h"
#include "engine/RandomOpenGame.h"
#include "engine/SolverPosition.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>

namespace {

// Draws after this many games that bring no new position tell that a number of discs has no
// more positions to give.
constexpr int fruitlessDrawLimit = 20'000;

void writePositionsOf(int discs, int perCount, std::mt19937_64& random) {
    std::set<std::uint64_t> seen;
    for (int fruitless = 0;
         static_cast<int>(seen.size()) < perCount && fruitless < fruitlessDrawLimit;) {
        std::string moves;
        if (!solver::playRandomOpenGame(random, discs, moves) ||
            !seen.insert(solver::readMoves(moves).position.canonicalKey()).second) {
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
