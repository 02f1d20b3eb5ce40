#pragma once

// Positions from the two forms the rest of the program holds: the columns played, as text, and
// the window's Board.

#include "engine/Gioco.h"
#include "engine/SolverPosition.h"

#include <optional>
#include <string>
#include <string_view>

namespace solver {

struct MovesRead {
    Position position;
    // Empty when every move was played; otherwise why the text is no game, and `position` is
    // what came before the fault.
    std::string error;
};

// Plays the columns of `moves`, digits 1 to 7, from the empty board. A character that is no
// column, a move into a full column and a move after a completed four are faults.
MovesRead readMoves(std::string_view moves);

// The position of `board` (row 0 at the top, cells of manCell and computerCell) with `toMove` to
// move; nothing when no game could have reached it: a disc floating over an empty cell, an
// unknown cell value, disc counts that do not fit the side to move, or a four of the side to
// move. A four of the other side is a finished game, which the solver scores as lost.
std::optional<Position> positionFromBoard(const Board& board, Cell toMove);

} // namespace solver
