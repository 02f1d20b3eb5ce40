#pragma once

#include "engine/Gioco.h"
#include "window/MoveHistory.h"
#include "window/Statistics.h"

#include <cstdint>
#include <optional>
#include <string>

// The flow of a game: the man's drop, the computer's answer, the end of a game.
namespace Unit1 {

// The column argument of playColumn that lets only the computer move (it begins a game).
inline constexpr std::int32_t computerMovesOnly = -1;

// 0 to 6: the man drops a disc there and the computer answers (in a two-player game, the side
// to move drops it); negative: only the computer moves.
void playColumn(std::int32_t column);
void endGame(const std::string& message);
// Sets the seven column buttons, then runs the message pump once. Enabled, the button of
// `focusColumn` takes the focus first: the toolkit drops it while they are disabled.
void setColumnButtonsEnabled(bool enabled, std::int32_t focusColumn = 0);
// The same without the pump.
void setColumnButtonsState(bool enabled, std::int32_t focusColumn);
// The seven scores in column order, joined by "/".
std::string debugReadout(const ::ScoreVector& scores);

// The side whose disc the next column press drops.
Cell sideToMove();
// How a game ends: the caption, the result for the statistics, and for a win the direction of
// the line through the winning disc (0 for a full board).
struct GameEnd {
    std::string caption;
    GameResult result;
    WinDirection direction;
};
// The end that `disc`, just put on the board, brings about; nothing when the game goes on.
std::optional<GameEnd> endAfter(const Move& disc);
// Shows the end (endGame) and counts it in the statistics at the level in force now (the
// perfect computer's own while it plays); the move
// history keeps the count so that Undo can withdraw it.
void concludeGame(const GameEnd& end);
// Counts the game that the newest disc decided, once, if its end has not been counted yet: a
// close during the disc's blink counts it before the turn gets to show the end.
void countDecidedGame();
// Repaints the cell that holds the newest disc of the game with the last-move mark, when that
// option is on and there is such a disc.
void markNewestDisc();

} // namespace Unit1
