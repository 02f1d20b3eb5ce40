/*
 * Plays uniformly drawn columns on a fresh position until `discs` have landed or a draw would
 * complete four.
 */
#include "engine/RandomOpenGame.h"

#include "engine/SolverPosition.h"

namespace solver {

bool playRandomOpenGame(std::mt19937_64& random, int discs, std::string& moves) {
    Position position;
    moves.clear();
    std::uniform_int_distribution<int> columns(0, solverColumns - 1);
    while (position.moveCount() < discs) {
        const int column = columns(random);
        // A full column is drawn again, so `discs` must not exceed the board's cells.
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

} // namespace solver
