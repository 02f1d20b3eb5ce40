/*
 * Turns pictures in text into boards and back, and exchanges the colours of a board.
 * boardFromPicture splits the text with rowsOf, fills the lowest rows of an empty board and maps
 * each symbol through cellFor; a malformed picture throws std::invalid_argument. pictureOf writes
 * every row, so boardFromPicture can read its result back.
 */
#include "tests/support/BoardPicture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

Cell cellFor(char symbol) {
    switch (symbol) {
    case '.':
        return emptyCell;
    case 'x':
        return manCell;
    case 'o':
        return computerCell;
    default:
        throw std::invalid_argument(std::string("unknown board symbol ") + symbol);
    }
}

// An empty picture gives no rows, but a '/' at the end gives a last empty row, which
// boardFromPicture rejects. The rows are views into the caller's text.
std::vector<std::string_view> rowsOf(std::string_view picture) {
    std::vector<std::string_view> rows;
    if (picture.empty()) {
        return rows;
    }
    for (std::size_t start = 0;;) {
        const std::size_t end = picture.find('/', start);
        // For the last row end is npos; the count is then too large and substr stops at the end of
        // the text.
        rows.push_back(picture.substr(start, end - start));
        if (end == std::string_view::npos) {
            return rows;
        }
        start = end + 1;
    }
}

} // namespace

Board boardFromPicture(std::string_view picture) {
    const std::vector<std::string_view> rows = rowsOf(picture);
    if (rows.size() > static_cast<std::size_t>(boardRows)) {
        throw std::invalid_argument("more than six rows: " + std::string(picture));
    }
    Board board{};
    // Two drawn rows start at 6 - 2 = 4. The check above keeps this from going negative.
    std::int32_t row = boardRows - static_cast<std::int32_t>(rows.size());
    for (std::string_view text : rows) {
        if (text.size() != static_cast<std::size_t>(boardColumns)) {
            throw std::invalid_argument("a row needs seven cells: " + std::string(picture));
        }
        for (std::int32_t column = 0; column < boardColumns; ++column) {
            board[cellIndex(row, column)] = cellFor(text[column]);
        }
        ++row;
    }
    return board;
}

std::string pictureOf(const Board& board) {
    std::string picture;
    for (std::int32_t row = 0; row < boardRows; ++row) {
        if (row != 0) {
            picture += '/';
        }
        for (std::int32_t column = 0; column < boardColumns; ++column) {
            const Cell cell = board[cellIndex(row, column)];
            picture += cell == manCell ? 'x' : (cell == computerCell ? 'o' : '.');
        }
    }
    return picture;
}

Board exchangeColours(const Board& board) {
    Board exchanged = board;
    for (Cell& cell : exchanged) {
        if (cell != emptyCell) {
            cell = cell == manCell ? computerCell : manCell;
        }
    }
    return exchanged;
}
