/*
 * Scores a disc by writing the four lines through it as short texts and looking for fixed patterns
 * in them, a slow but plain counterpart for the engine to be compared with. Each line becomes
 * seven characters centred on the disc. Fours are looked for first, then threes, then pairs, and
 * the first kind found decides the result. A small adapter lets the engine's search template run
 * on this evaluation instead of its own.
 */
#include "tests/engine/literal/LiteralEvaluation.h"

#include "engine/Search.h"

#include <array>
#include <cstring>

namespace {

constexpr std::int32_t lineCount = 4;
constexpr std::int32_t reach = 3;
constexpr std::size_t textSize = 8; // seven characters and the terminating zero

using LineText = std::array<char, textSize>;

// Read together with columnStep, the lines are horizontal, vertical, down right and down left. The
// order matters, as it decides which four is reported and which direction code it gets.
constexpr std::array<std::int32_t, lineCount> rowStep{0, 1, 1, 1};
constexpr std::array<std::int32_t, lineCount> columnStep{1, 0, 1, -1};

constexpr std::array<const char*, 1> fours{"1111"};
// These are all the ways to have three own discs and one empty cell among four neighbours; pairs
// lists the six ways for two and two.
constexpr std::array<const char*, 4> threes{"1110", "0111", "1101", "1011"};
constexpr std::array<const char*, 6> pairs{"1100", "1001", "0011", "1010", "0101", "0110"};

LineText lineText(const Board& board, std::int32_t row, std::int32_t column, Cell player,
                  std::int32_t line) {
    // Cells off the board and discs of the other side keep the star, which occurs in no pattern
    // and so breaks a line.
    LineText text{'*', '*', '*', '*', '*', '*', '*', '\0'};
    for (std::int32_t offset = -reach; offset <= reach; ++offset) {
        const std::int32_t r = row + offset * rowStep[line];
        const std::int32_t c = column + offset * columnStep[line];
        if (r < 0 || r >= boardRows || c < 0 || c >= boardColumns) {
            continue;
        }
        const Cell cell = board[r * boardColumns + c];
        char& character = text[offset + reach];
        if (cell == player) {
            character = '1';
        } else if (cell == emptyCell) {
            character = '0';
        }
    }
    return text;
}

template <std::size_t count>
bool holdsAny(const LineText& text, const std::array<const char*, count>& patterns) {
    for (const char* pattern : patterns) {
        if (std::strstr(text.data(), pattern) != nullptr) {
            return true;
        }
    }
    return false;
}

} // namespace

std::int32_t literalEvaluateMove(const Board& board, std::int32_t row, std::int32_t column,
                                 Cell player, WinDirection* direction) {
    std::array<LineText, lineCount> texts;
    for (std::int32_t line = 0; line < lineCount; ++line) {
        texts[line] = lineText(board, row, column, player, line);
    }
    for (std::int32_t line = 0; line < lineCount; ++line) {
        if (holdsAny(texts[line], fours)) {
            // Relies on the direction codes following horizontalWin in the same order as the step
            // tables.
            if (direction != nullptr) {
                *direction = static_cast<WinDirection>(horizontalWin + line);
            }
            return fourInARowScore;
        }
    }
    std::int32_t sum = 0;
    for (const LineText& text : texts) {
        // A line counts once however many patterns match. For ..ooo.. seen from column 4 the text
        // is 011100*, which holds both 0111 and 1110 but adds a single threeScore.
        sum += holdsAny(text, threes) ? threeScore : 0;
    }
    // Pairs count only when no line has a three.
    if (sum != 0) {
        return sum;
    }
    for (const LineText& text : texts) {
        sum += holdsAny(text, pairs) ? pairScore : 0;
    }
    return sum;
}

namespace {

// Reads the working board itself, so it has nothing to keep in step.
class LiteralLines {
public:
    explicit LiteralLines(const Board& work) : work_(work) {}

    void place(std::int32_t, Cell) {}
    void remove(std::int32_t, Cell) {}

    std::int32_t evaluate(std::int32_t cell, Cell player, WinDirection* direction) const {
        return literalEvaluateMove(work_, cell / boardColumns, cell % boardColumns, player,
                                   direction);
    }

private:
    // A reference, not a copy: the discs the search puts on and takes off the board must be
    // visible here.
    const Board& work_;
};

} // namespace

ScoreVector literalColumnScores(const Board& board, Cell player, std::int32_t depth) {
    Board work;
    copyBoard(board, work);
    // Must be bound to the same board that is passed to the search; bound to the original it would
    // miss every trial disc.
    LiteralLines lines(work);
    return search::scoreAllColumns(lines, work, player, depth);
}
