#pragma once

#include "toolkit/graphics/TColor.h"

namespace Unit1 {

// Red for yellow and yellow for red: the two sides always play the two colours.
TColor otherColour(TColor colour);
// The man takes `man`, the computer the other colour, and the two colour items show which.
// Discs already drawn keep their colours.
void applyManColour(TColor man);

} // namespace Unit1
