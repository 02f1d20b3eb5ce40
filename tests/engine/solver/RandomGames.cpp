#include "tests/engine/solver/RandomGames.h"

#include "engine/SolverPosition.h"

#include <random>

namespace {

// Random moves until `discs` are down, or nothing when the game ends first.
bool tryGame(std::mt19937_64& random, int discs, std::string& moves) {
    solver::Position position;
    moves.clear();
    std::uniform_int_distribution<int> columns(0, solver::solverColumns - 1);
    while (position.moveCount() < discs) {
        const int column = columns(random);
        if (!position.canPlay(column)) {
            continue;
        }
        if (position.isWinningMove(column)) {
            return false;
        }
        position.play(column);
        moves += static_cast<char>('1' + column);
    }
    return true;
}

} // namespace

std::string randomOpenGame(std::uint64_t seed, int discs) {
    std::mt19937_64 random(seed);
    std::string moves;
    while (!tryGame(random, discs, moves)) {
    }
    return moves;
}

std::string mirrored(std::string moves) {
    for (char& move : moves) {
        move = static_cast<char>('1' + '7' - move);
    }
    return moves;
}
