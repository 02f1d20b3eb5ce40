#pragma once

// The options that survive a restart, kept in the current user's registry key.
namespace Unit1 {

// Reads the stored options and sets the menu's marks to match; may switch to the big board.
// A stored value that cannot be read is shown in the error box and keeps its default.
void loadSettings();
// When the load found the settings file damaged and set it aside, or could not use it, says so
// in the status bar, once. The start calls it after its new game, which clears the status bar.
void tellSettingsTrouble();
// Writes the five options always stored, and the three off by default while they are on (the
// value goes while one is off); a failure raises ERegistryException.
void saveSettings();

} // namespace Unit1
