/*
 * Sets both sides' colours and the two check marks together so that they agree; any colour but
 * clRed counts as yellow.
 */
#include "window/ManColour.h"

#include "window/GameState.h"
#include "window/TForm1.h"

namespace Unit1 {

TColor otherColour(TColor colour) {
    return colour == clRed ? clYellow : clRed;
}

void applyManColour(TColor man) {
    GameOptions.manColor = man;
    GameOptions.computerColor = otherColour(man);
    Form1->Uomorosso1->SetChecked(man == clRed);
    Form1->Uomogiallo1->SetChecked(man != clRed);
}

} // namespace Unit1
