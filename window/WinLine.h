#pragma once

#include "engine/Gioco.h"

#include <cstdint>
#include <optional>

namespace Unit1 {

// One cell along a line of four: dx columns to the right, dy rows down.
struct Step {
    std::int32_t dx;
    std::int32_t dy;
};

// The step of each direction code; an unknown code has none (a walk without a step would never
// leave the board).
inline std::optional<Step> directionStep(WinDirection direction) {
    switch (direction) {
    case horizontalWin:
        return Step{1, 0};
    case verticalWin:
        return Step{0, 1};
    case downRightWin:
        return Step{1, 1};
    case downLeftWin:
        return Step{-1, 1};
    default:
        return std::nullopt;
    }
}

} // namespace Unit1
