#pragma once

#include <array>
#include <cstdint>

// The games won, lost and drawn, kept in a registry key of their own that every copy of the
// program shares. A failure to read or store them is shown in the error box; the game goes on.
namespace Unit1 {

enum class GameResult { manWon, manLost, manDrew, redWon, yellowWon, playersDrew };

// The levels against the computer, easiest first; the perfect computer's games count as a level
// of their own, the last, whichever level is ticked.
inline constexpr int levelCount = 4;
// Won, lost and drawn for the man; red's wins, yellow's wins and draws in two-player games.
inline constexpr int resultsPerSide = 3;

// One count added to the statistics, kept so that Undo can withdraw it.
struct CountedGame {
    GameResult result = GameResult::manWon;
    // 0 Easy, 1 Middle, 2 Hard, 3 the perfect computer; 0 for a game of two players.
    int level = 0;
    // How many times the statistics had been reset when the game was counted.
    std::uint32_t resets = 0;
    // False when the count could not be stored: there is nothing to withdraw then.
    bool counted = false;
};

struct TStatistics {
    // The man's games won, lost and drawn at each level.
    std::array<std::array<std::uint32_t, resultsPerSide>, levelCount> manGames{};
    // Red's wins, yellow's wins and the draws of two-player games.
    std::array<std::uint32_t, resultsPerSide> playerGames{};
};

// Adds one game under the settings file's lock; the level (the perfect computer, else the
// look-ahead's depth) matters only against the computer.
CountedGame countGame(GameResult result, std::int32_t searchDepth, bool computerPerfect = false);
// Takes the count back, unless the statistics were reset since.
void withdrawGame(const CountedGame& game);
// Sets every count to zero; a count taken before can no longer be withdrawn.
void resetStatistics();
// The counts as stored now; zero where nothing was counted yet.
TStatistics readStatistics();

} // namespace Unit1
