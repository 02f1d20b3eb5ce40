/*
 * Chooses columns for simulated men by reading the game's global board; trial discs go on a copy,
 * so choosing never changes the game.
 */
#include "Players.h"

#include "window/GameState.h"

std::optional<std::int32_t> winningColumnFor(Cell player) {
    ::Board board = Unit1::Board;
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        const std::int32_t row = landingRow(board, column);
        if (row < 0) {
            continue;
        }
        board[cellIndex(row, column)] = player;
        const bool wins = isWinningMove(board, row, column, player, nullptr);
        // Removed before the result is used, so the next column is tried on the unchanged
        // position.
        board[cellIndex(row, column)] = emptyCell;
        if (wins) {
            return column;
        }
    }
    return std::nullopt;
}

std::int32_t easyManColumn() {
    // The argument of value_or is evaluated first, so chooseColumn runs even when a win was found.
    return winningColumnFor(manCell).value_or(chooseColumn(Unit1::Board, manCell, 2, nullptr));
}

std::int32_t leftmostFreeColumn() {
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        if (landingRow(Unit1::Board, column) >= 0) {
            return column;
        }
    }
    return noColumn;
}
