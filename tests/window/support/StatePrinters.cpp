/*
 * Writes the options and the game state as one line of names and values each. GoogleTest calls
 * PrintTo when it reports a value and looks for it in the namespace of the value's type.
 */
#include "StatePrinters.h"

#include <ios>

namespace Unit1 {

// The colours print in hexadecimal; std::dec has to follow them, or later numbers on the stream
// would too.
void PrintTo(const TGameOptions& options, std::ostream* out) {
    *out << std::boolalpha << "{searchDepth " << options.searchDepth << ", computerBegins "
         << options.computerBegins << ", markLastMove " << options.markLastMove
         << ", showVictoryLine " << options.showVictoryLine << ", manIsRed " << options.manIsRed
         << ", debugMode " << options.debugMode << ", bigBoard " << options.bigBoard
         << ", manColor 0x" << std::hex << options.manColor << ", computerColor 0x"
         << options.computerColor << std::dec << ", twoPlayers " << options.twoPlayers
         << ", showAnalysis " << options.showAnalysis << ", computerPerfect "
         << options.computerPerfect << "}";
}

void PrintTo(const TGameState& state, std::ostream* out) {
    *out << "{lastMoveRow " << state.lastMoveRow << ", lastMoveColumn " << state.lastMoveColumn
         << ", gameNumber " << state.gameNumber << ", newGameRepaints " << state.newGameRepaints
         << ", firstSide " << state.firstSide << "}";
}

} // namespace Unit1
