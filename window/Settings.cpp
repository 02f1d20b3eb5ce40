#include "window/Settings.h"

#include "toolkit/ERegistryException.h"
#include "toolkit/TApplication.h"
#include "toolkit/TRegistry.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <string>

namespace Unit1 {
namespace {

const std::string kSettingsKey = "\\Software\\Vantel";

bool isLevel(std::int32_t depth) {
    return depth == 2 || depth == 4 || depth == 6;
}

// Reads one stored value into `value` and tells whether it did. A value of the wrong type is
// reported in the error box and leaves `value` as it was, so that one damaged value neither
// stops the start nor hides the options stored after it.
template <class T>
bool readStored(TRegistry& registry, const std::string& name,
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

void chooseStoredLevel() {
    switch (GameOptions.searchDepth) {
    case 2:
        Form1->Facile1Click(Form1);
        break;
    case 6:
        Form1->Difficilemolto1Click(Form1);
        break;
    default:
        Form1->Mediomicatanto1Click(Form1);
        break;
    }
}

} // namespace

void loadSettings() {
    TRegistry registry;
    registry.OpenKey(kSettingsKey, true);

    readStored(registry, "ricorsione", &TRegistry::ReadInteger, GameOptions.searchDepth);
    if (!isLevel(GameOptions.searchDepth)) {
        GameOptions.searchDepth = 4;
    }
    chooseStoredLevel();

    readStored(registry, "evidenzia", &TRegistry::ReadBool, GameOptions.markLastMove);
    Form1->Evidenziaultimamossa1->SetChecked(GameOptions.markLastMove);

    readStored(registry, "lineaVittoria", &TRegistry::ReadBool, GameOptions.showVictoryLine);
    Form1->Lineavittoria1->SetChecked(GameOptions.showVictoryLine);

    readStored(registry, "uomorosso", &TRegistry::ReadBool, GameOptions.manIsRed);
    if (!GameOptions.manIsRed) {
        GameOptions.manColor = clYellow;
        GameOptions.computerColor = clRed;
        Form1->Uomorosso1->SetChecked(false);
        Form1->Uomogiallo1->SetChecked(true);
    }

    bool bigBoard = false;
    if (readStored(registry, "ingrandito", &TRegistry::ReadBool, bigBoard) && bigBoard) {
        Form1->Bigboard1Click(Form1);
    }
}

void saveSettings() {
    TRegistry registry;
    registry.OpenKey(kSettingsKey, true);
    registry.WriteInteger("ricorsione", GameOptions.searchDepth);
    registry.WriteBool("evidenzia", GameOptions.markLastMove);
    registry.WriteBool("uomorosso", GameOptions.manColor == clRed);
    registry.WriteBool("ingrandito", GameOptions.bigBoard);
    registry.WriteBool("lineaVittoria", GameOptions.showVictoryLine);
}

// A failed write is reported and the window still closes: the values written before the
// failure stay written, and a user is never left with a window that cannot be closed.
void TForm1::FormClose(TObject*, TCloseAction&) {
    try {
        saveSettings();
    } catch (const ERegistryException& error) {
        Application->ShowException(error);
    }
}

} // namespace Unit1
