#include "window/Statistics.h"

#include "toolkit/core/TApplication.h"
#include "toolkit/registry/ERegistryException.h"
#include "toolkit/registry/TRegistry.h"
#include "window/GameState.h"
#include "window/Settings.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Unit1 {
namespace {

const std::string kStatisticsKey = "\\Software\\Vantel\\Statistiche";
const std::string kResetsValue = "azzeramenti";

const std::array<std::string, levelCount> kLevelNames{"Facile", "Medio", "Difficile", "Perfetto"};
constexpr int kEasyLevel = 0;
constexpr int kMiddleLevel = 1;
constexpr int kHardLevel = 2;
constexpr int kPerfectLevel = 3;

constexpr std::array<GameResult, resultsPerSide> kManResults{
    GameResult::manWon, GameResult::manLost, GameResult::manDrew};
constexpr std::array<GameResult, resultsPerSide> kPlayerResults{
    GameResult::redWon, GameResult::yellowWon, GameResult::playersDrew};

bool isManResult(GameResult result) {
    return std::ranges::find(kManResults, result) != kManResults.end();
}

int levelOf(std::int32_t searchDepth, bool computerPerfect) {
    if (computerPerfect) {
        return kPerfectLevel;
    }
    switch (searchDepth) {
    case easyDepth:
        return kEasyLevel;
    case hardDepth:
        return kHardLevel;
    default:
        return kMiddleLevel;
    }
}

std::string valueName(GameResult result, int level) {
    switch (result) {
    case GameResult::manWon:
        return "vinte" + kLevelNames[level];
    case GameResult::manLost:
        return "perse" + kLevelNames[level];
    case GameResult::manDrew:
        return "patte" + kLevelNames[level];
    case GameResult::redWon:
        return "vinteRosso";
    case GameResult::yellowWon:
        return "vinteGiallo";
    case GameResult::playersDrew:
        return "patteDueGiocatori";
    }
    return {};
}

// Every count: the man's results at each level, then the two-player results.
std::vector<std::string> allCountNames() {
    std::vector<std::string> names;
    for (int level = 0; level < levelCount; ++level) {
        for (GameResult result : kManResults) {
            names.push_back(valueName(result, level));
        }
    }
    for (GameResult result : kPlayerResults) {
        names.push_back(valueName(result, kEasyLevel));
    }
    return names;
}

// Counts are stored as unsigned 32-bit numbers; a missing one is zero.
std::uint32_t storedCount(const TRegistry& registry, const std::string& name) {
    return registry.ValueExists(name) ? static_cast<std::uint32_t>(registry.ReadInteger(name)) : 0;
}

void storeCount(TRegistry& registry, const std::string& name, std::uint32_t count) {
    registry.WriteInteger(name, static_cast<std::int32_t>(count));
}

// Runs `change` on the statistics key under the settings file's lock; false, with the error
// shown, when it could not be stored. Only counting a game creates the key: without it there is
// nothing to withdraw or reset, and a count that cannot create it fails at its write.
bool updateStatistics(bool createKey, const std::function<void(TRegistry&)>& change) {
    try {
        TRegistry registry;
        const bool opened = registry.OpenKey(kStatisticsKey, createKey);
        tellFileTrouble(registry);
        if (!opened && !createKey) {
            return false;
        }
        registry.UpdateKey([&registry, &change] { change(registry); });
        return true;
    } catch (const ERegistryException& error) {
        showSettingsError(error);
        return false;
    }
}

// A count that cannot be read is shown in the error box and counts as zero, so that one damaged
// value hides none of the others.
std::uint32_t readCount(const TRegistry& registry, const std::string& name) {
    try {
        return storedCount(registry, name);
    } catch (const ERegistryException& error) {
        Application->ShowException(error);
        return 0;
    }
}

// A count that cannot be read is taken as zero without a word, by a reset that writes it afresh.
std::uint32_t countToRepair(const TRegistry& registry, const std::string& name) {
    try {
        return storedCount(registry, name);
    } catch (const ERegistryException&) {
        return 0;
    }
}

} // namespace

CountedGame countGame(GameResult result, std::int32_t searchDepth, bool computerPerfect) {
    CountedGame game{
        result, isManResult(result) ? levelOf(searchDepth, computerPerfect) : kEasyLevel, 0, false};
    game.counted = updateStatistics(true, [&game](TRegistry& registry) {
        const std::string name = valueName(game.result, game.level);
        const std::uint32_t count = storedCount(registry, name);
        if (count < std::numeric_limits<std::uint32_t>::max()) {
            storeCount(registry, name, count + 1);
        }
        game.resets = storedCount(registry, kResetsValue);
    });
    return game;
}

void withdrawGame(const CountedGame& game) {
    if (!game.counted) {
        return;
    }
    updateStatistics(false, [&game](TRegistry& registry) {
        if (storedCount(registry, kResetsValue) != game.resets) {
            return;
        }
        const std::string name = valueName(game.result, game.level);
        if (const std::uint32_t count = storedCount(registry, name); count > 0) {
            storeCount(registry, name, count - 1);
        }
    });
}

// A reset repairs the key: every count is written afresh with its type, whatever was there, so
// that a count of the wrong type blocks the statistics no longer.
void resetStatistics() {
    updateStatistics(false, [](TRegistry& registry) {
        const std::uint32_t resets = countToRepair(registry, kResetsValue);
        for (const std::string& name : allCountNames()) {
            storeCount(registry, name, 0);
        }
        storeCount(registry, kResetsValue, resets + 1);
    });
}

TStatistics readStatistics() {
    TStatistics statistics;
    TRegistry registry;
    const bool opened = registry.OpenKey(kStatisticsKey, false);
    tellFileTrouble(registry);
    if (!opened) {
        return statistics;
    }
    for (int level = 0; level < levelCount; ++level) {
        for (int result = 0; result < resultsPerSide; ++result) {
            statistics.manGames[level][result] =
                readCount(registry, valueName(kManResults[result], level));
        }
    }
    for (int result = 0; result < resultsPerSide; ++result) {
        statistics.playerGames[result] =
            readCount(registry, valueName(kPlayerResults[result], kEasyLevel));
    }
    return statistics;
}

} // namespace Unit1
