/*
 * Switches the two-player option and words the status texts by colour. Each colour name is chosen
 * through playsRed, so the texts follow the colours currently in GameOptions.
 */
#include "window/TwoPlayers.h"

#include "toolkit/core/Translated.h"
#include "window/GameState.h"
#include "window/TForm1.h"
#include "window/Turns.h"

namespace Unit1 {
// Any side but manCell takes computerColor, and the callers word any colour but clRed as yellow.
bool playsRed(Cell side) {
    return (side == manCell ? GameOptions.manColor : GameOptions.computerColor) == clRed;
}

void applyTwoPlayers(bool on) {
    GameOptions.twoPlayers = on;
    Form1->Duegiocatori1->SetChecked(on);
}

std::string toMoveText(Cell side) {
    return playsRed(side) ? Translated("Red to move") : Translated("Yellow to move");
}

std::string restingStatusText() {
    return GameOptions.twoPlayers ? toMoveText(sideToMove()) : std::string();
}

std::string restingStatusText(const std::string& told) {
    if (!GameOptions.twoPlayers) {
        return told;
    }
    // Each colour has its own whole sentence, so a translation can place %1 freely.
    return playsRed(sideToMove()) ? Translated("Red to move · %1", {told})
                                  : Translated("Yellow to move · %1", {told});
}

std::string wonText(Cell side) {
    return playsRed(side) ? Translated("Red won !") : Translated("Yellow won !");
}

void TForm1::Duegiocatori1Click(TObject*) {
    applyTwoPlayers(!GameOptions.twoPlayers);
    // Comes after the flip, so the new game starts under the new setting.
    nuovoGioco(this);
}

} // namespace Unit1
