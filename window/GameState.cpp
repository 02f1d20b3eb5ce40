/*
 * Defines the state the window code shares; Board and ScoreVector start value-initialised.
 */
#include "window/GameState.h"

namespace Unit1 {

::Board Board{};
::ScoreVector ScoreVector{};
TGameOptions GameOptions;
TGameState GameState;
MoveHistory History;

} // namespace Unit1
