#include "window/Hint.h"

#include "window/GameState.h"

namespace Unit1 {

std::int32_t hintColumn(const ::Board& board, Cell side) {
    return chooseColumn(board, side, hardDepth, nullptr);
}

} // namespace Unit1
