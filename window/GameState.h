#pragma once

#include "engine/Gioco.h"
#include "toolkit/graphics/TColor.h"
#include "window/MoveHistory.h"

#include <cstdint>

// The window unit's module-level state: one set for the process. Inside this namespace the
// variables `Board` and `ScoreVector` hide the engine's types of the same names (write ::Board).
namespace Unit1 {

// The look-ahead of the three levels, in moves.
inline constexpr std::int32_t easyDepth = 2;
inline constexpr std::int32_t middleDepth = 4;
inline constexpr std::int32_t hardDepth = 6;

struct TGameOptions {
    std::int32_t searchDepth = middleDepth;
    bool computerBegins = false;
    bool markLastMove = true;
    bool showVictoryLine = true;
    bool manIsRed = true;
    bool debugMode = false;
    bool bigBoard = false;
    TColor manColor = clRed;
    TColor computerColor = clYellow;
    // Two people play at the one board, the man's colour and the other in turn; the computer
    // does not move.
    bool twoPlayers = false;
    // The status bar shows the exact outcome of every column while a side is to move.
    bool showAnalysis = false;
    // The computer plays a column of the exact solver's best score instead of the level's
    // look-ahead.
    bool computerPerfect = false;

    bool operator==(const TGameOptions&) const = default;
};

struct TGameState {
    // The computer's most recent disc in this game; noRow and noColumn before its first move.
    std::int32_t lastMoveRow = noRow;
    std::int32_t lastMoveColumn = noColumn;
    // Counts the games started. A turn or a game set-up that finds the count changed after a
    // message pump has been overtaken by a new game and must not touch the board any more.
    std::uint32_t gameNumber = 0;
    // Repaints of a new game still running (they can nest through their pumps). While one
    // runs, no turn of the man's may start.
    std::int32_t newGameRepaints = 0;
    // The side of the game's first disc in a two-player game.
    Cell firstSide = manCell;

    bool operator==(const TGameState&) const = default;
};

extern ::Board Board;
extern ::ScoreVector ScoreVector;
extern TGameOptions GameOptions;
extern TGameState GameState;
// The discs of the current game, for taking back and putting back.
extern MoveHistory History;

} // namespace Unit1
