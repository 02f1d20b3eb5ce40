#include "WindowFixture.h"
#include "tests/support/PatientLockWait.h"
#include "tests/support/RegistryText.h"
#include "toolkit/testing/TestSupport.h"
#include "window/Statistics.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using Unit1::CountedGame;
using Unit1::GameResult;
using Unit1::TStatistics;

namespace {

constexpr std::string_view kStatisticsKeyLine =
    "[HKEY_CURRENT_USER\\Software\\Vantel\\Statistiche]\n";
constexpr std::string_view kSavedOptions = "\"ricorsione\"=dword:00000006\n";

// The file with the program's options and a statistics key holding these value lines.
std::string fileWithStatistics(std::string_view valueLines) {
    return programKeyFile(kSavedOptions) + std::string(kStatisticsKeyLine) +
           std::string(valueLines) + "\n";
}

// Where the dialog's table shows a count: a level's row (3 for the perfect computer, 4 for
// two-player games) and a column.
struct Cell {
    int row;
    int column;
};

std::uint32_t shownCount(const TStatistics& statistics, Cell cell) {
    return cell.row < Unit1::levelCount ? statistics.manGames[cell.row][cell.column]
                                        : statistics.playerGames[cell.column];
}

std::uint32_t totalCount(const TStatistics& statistics) {
    std::uint32_t total = 0;
    for (const auto& level : statistics.manGames) {
        for (std::uint32_t count : level) {
            total += count;
        }
    }
    for (std::uint32_t count : statistics.playerGames) {
        total += count;
    }
    return total;
}

// The messages of the error boxes shown since the last call.
std::vector<std::string> shownErrors() {
    std::vector<std::string> messages;
    for (const TestSupport::ErrorBox& box : TestSupport::TakeErrorBoxes()) {
        messages.push_back(box.message);
    }
    return messages;
}

using StatisticsStoreTest = WindowTest;

// Each result has a value of its own, at the level the game ended with; a search depth that is
// no level counts as the middle one, the perfect computer's games count as its own whatever the
// depth, and two-player games ignore the depth.
TEST_F(StatisticsStoreTest, EachResultCountsInItsOwnValueAndKeyMadeAtTheFirstCount) {
    const struct {
        GameResult result;
        std::int32_t depth;
        const char* value;
        Cell cell;
        bool computerPerfect = false;
    } cases[] = {
        {GameResult::manWon, 2, "vinteFacile", {0, 0}},
        {GameResult::manLost, 2, "perseFacile", {0, 1}},
        {GameResult::manDrew, 4, "patteMedio", {1, 2}},
        {GameResult::manWon, 3, "vinteMedio", {1, 0}},
        {GameResult::manLost, 6, "perseDifficile", {2, 1}},
        {GameResult::manWon, 2, "vintePerfetto", {3, 0}, true},
        {GameResult::manLost, 4, "persePerfetto", {3, 1}, true},
        {GameResult::manDrew, 6, "pattePerfetto", {3, 2}, true},
        {GameResult::redWon, 6, "vinteRosso", {4, 0}},
        {GameResult::yellowWon, 2, "vinteGiallo", {4, 1}},
        {GameResult::playersDrew, 4, "patteDueGiocatori", {4, 2}, true},
    };
    for (const auto& [result, depth, value, cell, computerPerfect] : cases) {
        SCOPED_TRACE(value);
        writeRegistryFile(programKeyFile(kSavedOptions));
        EXPECT_EQ(totalCount(Unit1::readStatistics()), 0u);
        EXPECT_EQ(readRegistryFile(), programKeyFile(kSavedOptions)) << "reading creates nothing";

        EXPECT_TRUE(Unit1::countGame(result, depth, computerPerfect).counted);
        EXPECT_TRUE(Unit1::countGame(result, depth, computerPerfect).counted);

        EXPECT_EQ(readRegistryFile(),
                  fileWithStatistics("\"" + std::string(value) + "\"=dword:00000002\n"));
        const TStatistics statistics = Unit1::readStatistics();
        EXPECT_EQ(shownCount(statistics, cell), 2u);
        EXPECT_EQ(totalCount(statistics), 2u);
    }
    EXPECT_TRUE(shownErrors().empty());
}

TEST_F(StatisticsStoreTest, WithdrawingTakesBackOneCountUnlessAResetCameBetween) {
    writeRegistryFile(programKeyFile(kSavedOptions));
    Unit1::resetStatistics();
    EXPECT_EQ(readRegistryFile(), programKeyFile(kSavedOptions)) << "a reset creates no key";

    const CountedGame first = Unit1::countGame(GameResult::manWon, 4);
    const CountedGame second = Unit1::countGame(GameResult::manWon, 4);
    Unit1::withdrawGame(second);
    EXPECT_EQ(Unit1::readStatistics().manGames[1][0], 1u);

    Unit1::resetStatistics();
    EXPECT_EQ(totalCount(Unit1::readStatistics()), 0u);
    const CountedGame afterReset = Unit1::countGame(GameResult::manWon, 4);
    Unit1::withdrawGame(first);
    EXPECT_EQ(Unit1::readStatistics().manGames[1][0], 1u) << "a count from before the reset";

    Unit1::withdrawGame(CountedGame{GameResult::manWon, 1, afterReset.resets, false});
    EXPECT_EQ(Unit1::readStatistics().manGames[1][0], 1u) << "a game that was never counted";
    Unit1::withdrawGame(afterReset);
    EXPECT_EQ(Unit1::readStatistics().manGames[1][0], 0u);
    Unit1::withdrawGame(afterReset);
    EXPECT_EQ(Unit1::readStatistics().manGames[1][0], 0u) << "never below zero";
    EXPECT_TRUE(shownErrors().empty());
}

// Copies of the program ending games at the same moment, each also taking one back: every count
// is read and written under the file's lock, so none is lost.
TEST_F(StatisticsStoreTest, CopiesCountingAtOnceLoseNoCount) {
    const PatientLockWait patientWait(std::chrono::seconds(45));
    constexpr int kCopies = 2;
    constexpr int kRounds = 10;
    std::vector<std::thread> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
        copies.emplace_back([] {
            for (int round = 0; round < kRounds; ++round) {
                Unit1::countGame(GameResult::manLost, 6);
                Unit1::withdrawGame(Unit1::countGame(GameResult::manLost, 6));
                Unit1::countGame(GameResult::playersDrew, 6);
            }
        });
    }
    for (std::thread& copy : copies) {
        copy.join();
    }
    const TStatistics statistics = Unit1::readStatistics();
    EXPECT_EQ(statistics.manGames[2][1], kCopies * kRounds);
    EXPECT_EQ(statistics.playerGames[2], kCopies * kRounds);
    EXPECT_EQ(totalCount(statistics), 2 * kCopies * kRounds);
    EXPECT_TRUE(shownErrors().empty());
}

// A count of the wrong type is named in the error box and left as it is, and the game is not
// counted; reading shows the others. A full count stays full. Reset, the user's own choice,
// clears both.
TEST_F(StatisticsStoreTest, ADamagedCountIsReportedAndKeptUntilAReset) {
    const std::string damaged = fileWithStatistics("\"vinteMedio\"=\"abc\"\n"
                                                   "\"perseMedio\"=dword:ffffffff\n"
                                                   "\"patteMedio\"=dword:00000003\n");
    writeRegistryFile(damaged);
    const std::vector<std::string> invalidType{"Invalid data type for 'vinteMedio'"};

    EXPECT_FALSE(Unit1::countGame(GameResult::manWon, 4).counted);
    EXPECT_EQ(readRegistryFile(), damaged);
    EXPECT_EQ(shownErrors(), invalidType);

    const TStatistics shown = Unit1::readStatistics();
    EXPECT_EQ(shown.manGames[1], (std::array<std::uint32_t, 3>{0, 0xffffffffu, 3}));
    EXPECT_EQ(shownErrors(), invalidType);

    EXPECT_TRUE(Unit1::countGame(GameResult::manLost, 4).counted);
    EXPECT_EQ(Unit1::readStatistics().manGames[1][1], 0xffffffffu);
    EXPECT_EQ(shownErrors(), invalidType);

    Unit1::resetStatistics();
    EXPECT_TRUE(Unit1::countGame(GameResult::manWon, 4).counted);
    EXPECT_EQ(Unit1::readStatistics().manGames[1], (std::array<std::uint32_t, 3>{1, 0, 0}));
    EXPECT_TRUE(shownErrors().empty());
}

// A count of resets of the wrong type stops every game's count, once each; Reset repairs the key,
// writing every count afresh with its type, whatever it held, without a box of its own.
TEST_F(StatisticsStoreTest, AResetRepairsCountsOfTheWrongType) {
    writeRegistryFile(fileWithStatistics("\"azzeramenti\"=\"0\"\n"
                                         "\"vinteFacile\"=hex:01,02,03,04,05\n"
                                         "\"patteMedio\"=dword:00000003\n"));

    EXPECT_FALSE(Unit1::countGame(GameResult::manLost, 2).counted);
    EXPECT_EQ(shownErrors(), std::vector<std::string>{"Invalid data type for 'azzeramenti'"});

    Unit1::resetStatistics();
    EXPECT_TRUE(shownErrors().empty());
    const std::string repaired = readRegistryFile();
    for (const char* line : {"\"azzeramenti\"=dword:00000001\n", "\"vinteFacile\"=dword:00000000\n",
                             "\"patteMedio\"=dword:00000000\n"}) {
        EXPECT_NE(repaired.find(line), std::string::npos) << line << " in " << repaired;
    }

    EXPECT_TRUE(Unit1::countGame(GameResult::manWon, 2).counted);
    EXPECT_EQ(Unit1::readStatistics().manGames[0], (std::array<std::uint32_t, 3>{1, 0, 0}));
    EXPECT_TRUE(shownErrors().empty());
}

} // namespace
