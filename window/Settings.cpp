#include "window/Settings.h"

#include "toolkit/core/TApplication.h"
#include "toolkit/core/Translated.h"
#include "toolkit/registry/ERegistryException.h"
#include "toolkit/registry/TRegistry.h"
#include "window/GameState.h"
#include "window/ManColour.h"
#include "window/PerfectPlay.h"
#include "window/PositionAnalysis.h"
#include "window/TForm1.h"
#include "window/Turns.h"
#include "window/TwoPlayers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Unit1 {
namespace {

const std::string kSettingsKey = "\\Software\\Vantel";

const std::string kLevelValue = "ricorsione";
const std::string kMarkLastMoveValue = "evidenzia";
const std::string kVictoryLineValue = "lineaVittoria";
const std::string kManIsRedValue = "uomorosso";
const std::string kBigBoardValue = "ingrandito";
// Stored only while on, so that the file of a player who never turns it on stays as it was.
const std::string kTwoPlayersValue = "dueGiocatori";
const std::string kShowAnalysisValue = "mostraAnalisi";
const std::string kComputerPerfectValue = "computerPerfetto";

// What the load found wrong with the settings file, until the status bar has told it.
std::optional<TRegistryFileTrouble> troubleToTell;

// Reads one stored value into `value` and tells whether it did. A value of the wrong type is
// reported in the error box and leaves `value` as it was, so that one damaged value neither
// stops the start nor hides the options stored after it.
template <class T>
bool readStored(const TRegistry& registry, const std::string& name,
                T (TRegistry::*read)(const std::string&) const, T& value) {
    if (!registry.ValueExists(name)) {
        return false;
    }
    try {
        value = (registry.*read)(name);
        return true;
    } catch (const ERegistryException& error) {
        Application->ShowException(error);
        return false;
    }
}

void loadLevel(const TRegistry& registry) {
    readStored(registry, kLevelValue, &TRegistry::ReadInteger, GameOptions.searchDepth);
    switch (GameOptions.searchDepth) {
    case easyDepth:
        Form1->Facile1Click(Form1);
        break;
    case hardDepth:
        Form1->Difficilemolto1Click(Form1);
        break;
    default:
        // The middle level, also in place of any other stored integer, negative ones included.
        Form1->Mediomicatanto1Click(Form1);
        break;
    }
}

void loadManColour(const TRegistry& registry) {
    readStored(registry, kManIsRedValue, &TRegistry::ReadBool, GameOptions.manIsRed);
    applyManColour(GameOptions.manIsRed ? clRed : clYellow);
}

// The board size goes through its command, which lays the window out anew.
void loadBoardSize(const TRegistry& registry) {
    bool bigBoard = false;
    if (readStored(registry, kBigBoardValue, &TRegistry::ReadBool, bigBoard) && bigBoard) {
        Form1->Bigboard1Click(Form1);
    }
}

// The status bar is the one place a user who started the game from the desktop sees it.
std::string troubleNotice(const TRegistryFileTrouble& trouble) {
    using Cause = TRegistryFileTrouble::Cause;
    if (trouble.cause == Cause::ReadWhileSaving) {
        return Translated("Settings read while another copy saved.");
    }
    if (trouble.keptAs.empty()) {
        return Translated("Settings file unusable; defaults in use.");
    }
    if (trouble.cause == Cause::TooLarge) {
        return Translated("Too large (over 1 MiB): kept as %1.", {trouble.keptAs});
    }
    return Translated("Damaged settings kept as %1.", {trouble.keptAs});
}

// The options that are off by default are stored only while on, so that with all of them off
// the file holds what it held before they existed.
bool storedOn(const TRegistry& registry, const std::string& name) {
    bool on = false;
    return readStored(registry, name, &TRegistry::ReadBool, on) && on;
}

void saveWhileOn(TRegistry& registry, const std::string& name, bool on) {
    if (on) {
        registry.WriteBool(name, true);
    } else {
        registry.DeleteValue(name);
    }
}

void loadOptionsOffByDefault(const TRegistry& registry) {
    applyTwoPlayers(storedOn(registry, kTwoPlayersValue));
    applyShowAnalysis(storedOn(registry, kShowAnalysisValue));
    applyComputerPerfect(storedOn(registry, kComputerPerfectValue));
}

} // namespace

void loadSettings() {
    TRegistry registry;
    registry.OpenKey(kSettingsKey, true);
    troubleToTell = registry.FileTrouble();

    loadLevel(registry);

    readStored(registry, kMarkLastMoveValue, &TRegistry::ReadBool, GameOptions.markLastMove);
    Form1->Evidenziaultimamossa1->SetChecked(GameOptions.markLastMove);

    readStored(registry, kVictoryLineValue, &TRegistry::ReadBool, GameOptions.showVictoryLine);
    Form1->Lineavittoria1->SetChecked(GameOptions.showVictoryLine);

    loadManColour(registry);
    loadBoardSize(registry);
    loadOptionsOffByDefault(registry);
}

void tellSettingsTrouble() {
    if (troubleToTell) {
        Form1->StatusBar1->SetSimpleText(troubleNotice(*troubleToTell));
        troubleToTell.reset();
    }
}

void tellFileTrouble(const TRegistry& registry) {
    if (const auto& trouble = registry.FileTrouble()) {
        Form1->StatusBar1->SetSimpleText(troubleNotice(*trouble));
    }
}

void showSettingsError(const ERegistryException& error) {
    if (!error.FileTooLarge()) {
        Application->ShowException(error);
        return;
    }
    Application->ShowException(
        ERegistryException(error.Message() + "\n" +
                           Translated("The settings file would pass its size limit of 1 MiB.")));
}

// The colour is written as the man has it now, so a change during the run is what the next run
// gets.
void saveSettings() {
    TRegistry registry;
    registry.OpenKey(kSettingsKey, true);
    tellFileTrouble(registry);
    registry.WriteInteger(kLevelValue, GameOptions.searchDepth);
    registry.WriteBool(kMarkLastMoveValue, GameOptions.markLastMove);
    registry.WriteBool(kManIsRedValue, GameOptions.manColor == clRed);
    registry.WriteBool(kBigBoardValue, GameOptions.bigBoard);
    registry.WriteBool(kVictoryLineValue, GameOptions.showVictoryLine);
    saveWhileOn(registry, kTwoPlayersValue, GameOptions.twoPlayers);
    saveWhileOn(registry, kShowAnalysisValue, GameOptions.showAnalysis);
    saveWhileOn(registry, kComputerPerfectValue, GameOptions.computerPerfect);
}

// A failed write is reported and the window still closes: the values written before the
// failure stay written, and a user is never left with a window that cannot be closed.
// The solver's thread ends first: nothing is left to answer a window that is closing. A game
// won by the disc still blinking counts, as it would once the blink were over.
void TForm1::FormClose(TObject*, TCloseAction&) {
    forgetAnalysis();
    solverWorker_.finish();
    countDecidedGame();
    try {
        saveSettings();
    } catch (const ERegistryException& error) {
        showSettingsError(error);
    }
}

} // namespace Unit1
