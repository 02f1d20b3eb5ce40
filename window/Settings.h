#pragma once

// The options that survive a restart, kept in the current user's registry key.
namespace Unit1 {

// Reads the stored options and sets the menu's marks to match; may switch to the big board.
// A stored value that cannot be read is shown in the error box and keeps its default.
void loadSettings();
// Writes all five stored options; a failure raises ERegistryException.
void saveSettings();

} // namespace Unit1
