#include "engine/MoveText.h"

#include <bit>

namespace solver {

namespace {

std::string fault(std::size_t index, std::string_view reason) {
    std::string text = "move " + std::to_string(index + 1) + ": ";
    text += reason;
    return text;
}

// A character that is not printable ASCII (a NUL, a byte of UTF-8) as its code, '\xc0', so that
// the message shows what the line holds and never puts a raw byte on the terminal.
std::string quoted(char symbol) {
    const auto byte = static_cast<unsigned char>(symbol);
    std::string text = "'";
    if (byte >= ' ' && byte <= '~') {
        text += symbol;
    } else {
        constexpr std::string_view kHexDigits = "0123456789abcdef";
        text += "\\x";
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 0xf];
    }
    text += "'";
    return text;
}

struct BoardDiscs {
    Bitboard man = 0;
    Bitboard computer = 0;
};

// The discs of each side in `board` as bits; nothing when one floats over an empty cell or a
// cell holds no known value.
std::optional<BoardDiscs> discsOf(const Board& board) {
    BoardDiscs discs;
    for (int column = 0; column < boardColumns; ++column) {
        bool gapBelow = false;
        for (int height = 0; height < boardRows; ++height) {
            const Cell cell = board[(boardRows - 1 - height) * boardColumns + column];
            if (cell == emptyCell) {
                gapBelow = true;
                continue;
            }
            if (gapBelow || (cell != manCell && cell != computerCell)) {
                return std::nullopt;
            }
            (cell == manCell ? discs.man : discs.computer) |= cellBit(column, height);
        }
    }
    return discs;
}

} // namespace

MovesRead readMoves(std::string_view moves) {
    MovesRead read;
    bool won = false;
    for (std::size_t index = 0; index < moves.size(); ++index) {
        const char symbol = moves[index];
        if (symbol < '1' || symbol > '7') {
            read.error = fault(index, quoted(symbol) + " is not a column (1 to 7)");
            return read;
        }
        const int column = symbol - '1';
        if (won) {
            read.error = fault(index, "the game is already won");
            return read;
        }
        if (!read.position.canPlay(column)) {
            read.error = fault(index, std::string("column ") + symbol + " is full");
            return read;
        }
        won = read.position.isWinningMove(column);
        read.position.play(column);
    }
    return read;
}

std::optional<Position> positionFromBoard(const Board& board, Cell toMove) {
    const std::optional<BoardDiscs> discs = discsOf(board);
    if (!discs || (toMove != manCell && toMove != computerCell)) {
        return std::nullopt;
    }
    const bool manMoves = toMove == manCell;
    const Bitboard mover = manMoves ? discs->man : discs->computer;
    const Bitboard other = manMoves ? discs->computer : discs->man;
    const int lead = std::popcount(other) - std::popcount(mover);
    if (lead != 0 && lead != 1) {
        return std::nullopt;
    }
    if (hasFour(mover)) {
        return std::nullopt;
    }
    return Position(mover, other);
}

} // namespace solver
