#pragma once

// Hint: the exact solver's best column for the side to move, with how the game then ends,
// in the status bar; the focus goes to that column's button.
namespace Unit1 {

void showHint();

} // namespace Unit1
