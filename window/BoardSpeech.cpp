/*
 * Puts the game into words for screen readers. describeBoardToScreenReaders sets the lasting names
 * and hands over cellName as the source of the cells' texts, which it builds from the board, the
 * history and the last move as they stand when it is called. describeColumnButtons stores finished
 * texts instead, so it has to run again after the board changes. Form1 must exist before the
 * functions that reach its controls are called.
 */
#include "window/BoardSpeech.h"

#include "toolkit/core/Translated.h"
#include "window/GameState.h"
#include "window/TForm1.h"
#include "window/TwoPlayers.h"
#include "window/WinLine.h"

namespace Unit1 {
namespace {

std::string number(std::int32_t value) {
    return std::to_string(value);
}

std::string contentName(Cell cell) {
    // Tested first, because playsRed tells only two colours apart and an empty cell would be given
    // one of them.
    if (cell == emptyCell) {
        return Translated("empty");
    }
    return playsRed(cell) ? Translated("red") : Translated("yellow");
}

bool onBoard(std::int32_t row, std::int32_t column) {
    return row >= 0 && row < boardRows && column >= 0 && column < boardColumns;
}

// Whether the cell is one of the line through the game's winning disc, walking from that disc
// both ways along the line while the cells hold its colour. The line is said once the result
// caption shows, as the eye sees it, not while the winning disc still blinks.
bool inWinningLine(std::int32_t row, std::int32_t column) {
    const auto& moves = History.moves();
    if (moves.empty() || !Form1->Label1->Visible()) {
        return false;
    }
    const Move& last = moves.back();
    WinDirection direction = 0;
    if (!isWinningMove(Board, last.row, last.column, last.side, &direction)) {
        return false;
    }
    const std::optional<Step> step = directionStep(direction);
    if (!step) {
        return false;
    }
    // Both walks start at the last disc. In a row with columns 2 to 5 filled and the last disc in
    // 4, one sense visits 4 and 5, the other 4, 3 and 2. A line longer than four is covered whole.
    for (const std::int32_t sense : {1, -1}) {
        for (std::int32_t r = last.row, c = last.column;
             onBoard(r, c) && Board[cellIndex(r, c)] == last.side;
             r += sense * step->dy, c += sense * step->dx) {
            if (r == row && c == column) {
                return true;
            }
        }
    }
    return false;
}

bool isNewestDisc(std::int32_t row, std::int32_t column) {
    return GameState.lastMoveRow == row && GameState.lastMoveColumn == column &&
           Board[cellIndex(row, column)] != emptyCell;
}

std::string freeCellsText(std::int32_t column) {
    const std::int32_t row = landingRow(Board, column);
    if (row == noRow) {
        return Translated("full");
    }
    // Row 0 is at the top and discs land at the bottom, so a landing row of 3 leaves rows 0 to 3
    // free, which is 4 cells.
    const std::int32_t free = row + 1;
    return free == 1 ? Translated("1 free cell") : Translated("%1 free cells", {number(free)});
}

std::string discText(const Move& disc) {
    const std::string column = number(disc.column + 1);
    if (GameOptions.twoPlayers) {
        return playsRed(disc.side) ? Translated("Red plays column %1", {column})
                                   : Translated("Yellow plays column %1", {column});
    }
    // Against the computer the sides are told apart by who plays them, not by colour.
    return disc.side == manCell ? Translated("You play column %1", {column})
                                : Translated("Computer plays column %1", {column});
}

} // namespace

void describeBoardToScreenReaders() {
    Form1->Image1->SetAccessibleName(Translated("Board"));
    Form1->Image1->SetAccessibleTable(boardRows, boardColumns, cellName);
    const auto buttons = Form1->columnButtons();
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        buttons[column]->SetAccessibleName(Translated("Column %1", {number(column + 1)}));
    }
}

void describeColumnButtons() {
    const auto buttons = Form1->columnButtons();
    for (std::int32_t column = 0; column < boardColumns; ++column) {
        buttons[column]->SetAccessibleDescription(freeCellsText(column));
    }
}

std::string cellName(std::int32_t row, std::int32_t column) {
    std::string name =
        Translated("%1, column %2, row %3", {contentName(Board[cellIndex(row, column)]),
                                             number(column + 1), number(boardRows - row)});
    if (isNewestDisc(row, column)) {
        name = GameOptions.twoPlayers ? Translated("%1, last disc", {name})
                                      : Translated("%1, computer's last disc", {name});
    }
    // Wraps the name made so far, so both additions can follow each other: "red, column 4, row 1,
    // last disc, winning four".
    if (inWinningLine(row, column)) {
        name = Translated("%1, winning four", {name});
    }
    return name;
}

void focusBoard() {
    TImage* board = Form1->Image1;
    if (!board->Focused()) {
        // Cleared before the focus moves, because a screen reader may read the description as the
        // board gains the focus. A board that already has the focus keeps its description.
        board->SetAccessibleDescription(std::string());
        board->SetFocus();
    }
}

void announceDisc(const Move& disc, const std::string& caption) {
    const std::string news = discText(disc);
    // Disc and caption go out as one announcement, so neither can cut the other off; without a
    // caption the separator is left out too.
    Form1->Image1->Announce(caption.empty() ? news : news + ". " + caption);
}

} // namespace Unit1
