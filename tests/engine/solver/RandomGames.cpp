/*
 * Makes move strings from a seed, drawing on one generator until a game stays open, and mirrors
 * them digit by digit.
 */
#include "tests/engine/solver/RandomGames.h"

#include "engine/RandomOpenGame.h"

std::string randomOpenGame(std::uint64_t seed, int discs) {
    std::mt19937_64 random(seed);
    std::string moves;
    while (!solver::playRandomOpenGame(random, discs, moves)) {
    }
    return moves;
}

std::string mirrored(std::string moves) {
    for (char& move : moves) {
        move = static_cast<char>('1' + '7' - move);
    }
    return moves;
}
