#include "engine/Gioco.h"

#include "engine/LineWindows.h"
#include "engine/Search.h"
#include "engine/TieBreak.h"

namespace {

std::uint32_t lineWeight(const Board& board, const lineWindows::Line& line, Cell player) {
    std::uint32_t own = 0;
    std::uint32_t empty = 0;
    for (std::int32_t bit = 0; bit < lineWindows::neighbourCount; ++bit) {
        const Cell cell = board[line.neighbours[bit]];
        own |= static_cast<std::uint32_t>(cell == player) << bit;
        empty |= static_cast<std::uint32_t>(cell == emptyCell) << bit;
    }
    own &= line.onBoard;
    empty &= line.onBoard;
    return lineWindows::groupTable[own | empty << lineWindows::neighbourCount];
}

// The lowest code among the lines that hold a four.
WinDirection firstFourDirection(const Board& board, const lineWindows::CellLines& lines,
                                Cell player) {
    WinDirection direction = horizontalWin;
    while (lineWeight(board, lines[direction - horizontalWin], player) != lineWindows::fourWeight) {
        ++direction;
    }
    return direction;
}

std::int32_t evaluate(const Board& board, std::int32_t row, std::int32_t column, Cell player,
                      WinDirection* direction) {
    const lineWindows::CellLines& lines = lineWindows::cellLines[row * boardColumns + column];
    std::uint32_t sum = 0;
    for (const lineWindows::Line& line : lines) {
        sum += lineWeight(board, line, player);
    }
    if (lineWindows::fourLines(sum) != 0) {
        if (direction != nullptr) {
            *direction = firstFourDirection(board, lines, player);
        }
        return fourInARowScore;
    }
    const std::int32_t threes = lineWindows::threeLines(sum);
    return threes != 0 ? threes * threeScore : lineWindows::pairLines(sum) * pairScore;
}

std::int32_t evaluateForSearch(const Board& board, std::int32_t row, std::int32_t column,
                               Cell player) {
    return evaluate(board, row, column, player, nullptr);
}

} // namespace

void clearBoard(Board& board) {
    board.fill(emptyCell);
}

void copyBoard(const Board& source, Board& target) {
    target = source;
}

std::int32_t landingRow(const Board& board, std::int32_t column) {
    for (std::int32_t row = boardRows - 1; row >= 0; --row) {
        if (board[row * boardColumns + column] == emptyCell) {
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
    return evaluate(board, row, column, player, direction);
}

bool isWinningMove(const Board& board, std::int32_t row, std::int32_t column, Cell player,
                   WinDirection* direction) {
    return evaluateMove(board, row, column, player, direction) >= fourInARowScore;
}

std::int32_t scoreColumn(std::int32_t depth, Board& work, std::int32_t column, Cell player) {
    return search::scoreColumnWith(evaluateForSearch, depth, work, column, player);
}

std::int32_t chooseColumn(const Board& board, Cell player, std::int32_t depth,
                          ScoreVector* scores) {
    const ScoreVector columnScores =
        search::scoreAllColumns(evaluateForSearch, board, player, depth);
    if (scores != nullptr) {
        *scores = columnScores;
    }
    return pickAmongBest(columnScores);
}
