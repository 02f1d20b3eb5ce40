#pragma once

#include "engine/Gioco.h"

#include <cstdint>
#include <string>

// The flow of a game: the man's drop, the computer's answer, the end of a game.
namespace Unit1 {

// The column argument of playColumn that lets only the computer move (it begins a game).
inline constexpr std::int32_t computerMovesOnly = -1;

// 0 to 6: the man drops a disc there and the computer answers; negative: only the computer moves.
void playColumn(std::int32_t column);
void endGame(const std::string& message);
// Sets the seven column buttons, then runs the message pump once.
void setColumnButtonsEnabled(bool enabled);
// The seven scores in column order, joined by "/".
std::string debugReadout(const ::ScoreVector& scores);

} // namespace Unit1
