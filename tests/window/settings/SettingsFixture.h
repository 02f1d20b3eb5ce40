#pragma once

#include "WindowFixture.h"
#include "tests/support/RegistryText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The options a start shows, defaults unless named.
struct ShownOptions {
    std::int32_t level = 4;
    bool markLastMove = true;
    bool victoryLine = true;
    bool manRed = true;
    bool bigBoard = false;
    bool twoPlayers = false;
    bool showAnalysis = false;
    bool computerPerfect = false;
};

// The five values as the program stores them, in the order it writes them; a victory line of
// nullopt is left out of the file.
struct StoredValues {
    std::int32_t level = 4;
    std::int32_t markLastMove = 1;
    std::int32_t manRed = 1;
    std::int32_t bigBoard = 0;
    std::optional<std::int32_t> victoryLine = 1;
    // Written after the five, and only while on.
    std::optional<std::int32_t> twoPlayers = std::nullopt;
    std::optional<std::int32_t> showAnalysis = std::nullopt;
    std::optional<std::int32_t> computerPerfect = std::nullopt;
};

enum class CloseWay { quitCommand, closeBox };

void PrintTo(CloseWay way, std::ostream* out);
std::string closeWayName(const testing::TestParamInfo<CloseWay>& info);

namespace TestSupport {
void PrintTo(const ErrorBox& box, std::ostream* out);
} // namespace TestSupport

// The settings tests start from the file they write and end by reading what the close wrote.
class SettingsTest : public WindowTest {
protected:
    // Closes the main window as the user would, and lets the close run.
    static void closeMainWindow(CloseWay way);

    // Checks the window's marks and the options behind them, who begins and debug mode included.
    static void expectWindowShows(const ShownOptions& expected);
};

// The value lines, in the program's write order and with its spelling of the names.
std::string valueLines(const StoredValues& values);
