#pragma once

class ERegistryException;
class TRegistry;

// The options that survive a restart, kept in the current user's registry key.
namespace Unit1 {

// Reads the stored options and sets the menu's marks to match; may switch to the big board.
// A stored value that cannot be read is shown in the error box and keeps its default.
void loadSettings();
// When the load found the settings file damaged and set it aside, or could not use it, says so
// in the status bar, once. The start calls it after its new game, which clears the status bar.
void tellSettingsTrouble();
// What the registry found wrong with the settings file at a write during the run (a game's
// end, the close), in the status bar at once, as at the start.
void tellFileTrouble(const TRegistry& registry);
// The error box of a failed read or write; one that would take the file past its size limit
// says so after the registry's own message.
void showSettingsError(const ERegistryException& error);
// Writes the five options always stored, and the three off by default while they are on (the
// value goes while one is off); a failure raises ERegistryException.
void saveSettings();

} // namespace Unit1
