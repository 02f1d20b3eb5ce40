/*
 * Holds the board's basic operations and the entry points to move evaluation and search. LineMasks
 * is built afresh from the board for each evaluation or search. chooseColumn scores the columns on
 * a copy and leaves the choice among the best to pickAmongBest.
 */
#include "engine/Gioco.h"

#include "engine/LineMasks.h"
#include "engine/Search.h"
#include "engine/TieBreak.h"

void clearBoard(Board& board) {
    board.fill(emptyCell);
}

void copyBoard(const Board& source, Board& target) {
    target = source;
}

std::int32_t landingRow(const Board& board, std::int32_t column) {
    // Starts at the highest row index, where a column's first piece lands, and goes towards 0; a
    // full column gives noRow.
    for (std::int32_t row = boardRows - 1; row >= 0; --row) {
        if (board[cellIndex(row, column)] == emptyCell) {
            return row;
        }
    }
    return noRow;
}

bool boardFull(const Board& board) {
    bool full = true;
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        if (landingRow(board, column) != noRow) {
            full = false;
        }
    }
    return full;
}

std::int32_t evaluateMove(const Board& board, std::int32_t row, std::int32_t column, Cell player,
                          WinDirection* direction) {
    return LineMasks(board).evaluate(cellIndex(row, column), player, direction);
}

bool isWinningMove(const Board& board, std::int32_t row, std::int32_t column, Cell player,
                   WinDirection* direction) {
    return evaluateMove(board, row, column, player, direction) >= fourInARowScore;
}

std::int32_t scoreColumn(std::int32_t depth, Board& work, std::int32_t column, Cell player) {
    // Built from work as it stands now, so that the masks and the board handed to the search
    // agree.
    LineMasks lines(work);
    return search::scoreColumnWith(lines, depth, work, column, player);
}

std::int32_t chooseColumn(const Board& board, Cell player, std::int32_t depth,
                          ScoreVector* scores) {
    // The caller's board is const, so the search gets a copy it may change.
    Board work;
    copyBoard(board, work);
    LineMasks lines(work);
    const ScoreVector columnScores = search::scoreAllColumns(lines, work, player, depth);
    if (scores != nullptr) {
        *scores = columnScores;
    }
    return pickAmongBest(columnScores);
}
