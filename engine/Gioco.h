#pragma once

// The game engine: the board and its rule of gravity, the evaluation of one placed disc, and the
// look-ahead search that picks a column. Free functions over a Board; no state between calls,
// no allocation, no failure paths.
//
// Cell numbering, element row * 7 + column:
//
//              column
//              0   1   2   3   4   5   6
//   row 0      0   1   2   3   4   5   6     <- top: a column is full when this row is taken
//   row 1      7   8   9  10  11  12  13
//   row 2     14  15  16  17  18  19  20
//   row 3     21  22  23  24  25  26  27
//   row 4     28  29  30  31  32  33  34
//   row 5     35  36  37  38  39  40  41     <- bottom: discs come to rest here first

#include <array>
#include <cstdint>

using Cell = std::int16_t;
using WinDirection = std::int16_t;

inline constexpr std::int32_t boardColumns = 7;
inline constexpr std::int32_t boardRows = 6;
inline constexpr std::int32_t boardCells = boardColumns * boardRows;

// The element of the board that holds the cell at (row, column), as numbered above.
constexpr std::int32_t cellIndex(std::int32_t row, std::int32_t column) {
    return row * boardColumns + column;
}

// Holds the cells and nothing else: the window writes cells directly.
using Board = std::array<Cell, boardCells>;

// Element k is the score of column k.
using ScoreVector = std::array<std::int32_t, boardColumns>;

inline constexpr Cell emptyCell = 0;
inline constexpr Cell manCell = 1;
inline constexpr Cell computerCell = 2;

inline constexpr WinDirection horizontalWin = 1;
inline constexpr WinDirection verticalWin = 2;
inline constexpr WinDirection downRightWin = 3; // from the upper left to the lower right
inline constexpr WinDirection downLeftWin = 4;  // from the upper right to the lower left

inline constexpr std::int32_t noRow = -1;
inline constexpr std::int32_t noColumn = -1;

// The score of a move that completes four in a row; the search adds the depth still allowed.
inline constexpr std::int32_t fourInARowScore = 1000;
// The score of a full column inside the search; never a real score.
inline constexpr std::int32_t fullColumnScore = -50000;
inline constexpr std::int32_t threeScore = 100;
inline constexpr std::int32_t pairScore = 10;

// All 42 cells become empty.
void clearBoard(Board& board);
// Cell-by-cell copy; the source is not changed.
void copyBoard(const Board& source, Board& target);
// The row (0 to 5) where a disc dropped into the column comes to rest, or noRow when the column is
// full. The column must be 0 to 6.
std::int32_t landingRow(const Board& board, std::int32_t column);
// True when no column can take a disc.
bool boardFull(const Board& board);

// Scores the disc of `player` already stored at (row, column), looking only at the seven cells
// centred on it along each of the four lines through it: fourInARowScore for four in a row, else
// 100 for each line with a three, else 10 for each line with a pair. Every counted pattern
// contains the new disc, within four cells free of the other side's discs and of the edge.
// `direction`, when not null, receives the lowest code of a four's line, and is written only then.
std::int32_t evaluateMove(const Board& board, std::int32_t row, std::int32_t column, Cell player,
                          WinDirection* direction);
// Whether that disc completes four in a row; same arguments as evaluateMove.
bool isWinningMove(const Board& board, std::int32_t row, std::int32_t column, Cell player,
                   WinDirection* direction);

// The look-ahead score of dropping the disc of `player` into `column`, looking `depth` moves ahead
// including this one (the game uses 2, 4 and 6; below 2 no answers are looked at). A four scores
// fourInARowScore + the depth still allowed; otherwise the disc's evaluation less the opponent's
// best answer, or minus that answer alone when it is decided (1000 or more, -1000 or less), or the
// evaluation alone when no answer is possible. fullColumnScore when the column is full. Works on
// `work` in place and leaves it as it found it.
std::int32_t scoreColumn(std::int32_t depth, Board& work, std::int32_t column, Cell player);
// The column for `player` to drop into, or noColumn when the board is full. Among equal best
// scores the draw is seeded afresh with the calendar second (CalendarClock.h), so choices within
// one second among as many equal columns take the same place. `scores`, when not null, receives
// all seven column scores. `board` is not written.
std::int32_t chooseColumn(const Board& board, Cell player, std::int32_t depth, ScoreVector* scores);
