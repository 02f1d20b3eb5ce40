/*
 * Fills the per-direction words from a whole board, and names the line of a four for evaluate().
 */
#include "engine/LineMasks.h"

LineMasks::LineMasks(const Board& board) {
    for (std::int32_t cell = 0; cell < boardCells; ++cell) {
        const Cell code = board[cell];
        for (std::int32_t d = 0; d < lineGeometry::directionCount; ++d) {
            const std::uint64_t bit = lineGeometry::layouts[d][cell].bit;
            if (code == emptyCell) {
                empty_[d] |= bit;
            }
            if (code == manCell || code == computerCell) {
                discs_[sideOf(code)][d] |= bit;
            }
        }
    }
}

WinDirection LineMasks::firstFourDirection(const Words& own, std::int32_t cell) const {
    std::int32_t d = 0;
    // Nothing bounds d, so some direction must hold a four at this cell; a first match at d = 2
    // returns 3, downRightWin.
    while (windowGroup(own, d, cell) != windowGroups::fourWeight) {
        ++d;
    }
    return static_cast<WinDirection>(horizontalWin + d);
}
