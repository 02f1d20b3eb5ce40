#pragma once

// The options that survive a restart, kept in the current user's registry key.
namespace Unit1 {

// Reads the stored options and sets the menu's marks to match; may switch to the big board.
void loadSettings();
// Writes all five stored options.
void saveSettings();

} // namespace Unit1
