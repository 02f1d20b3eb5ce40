/*
 * Turns stored values into the text of a settings file and compares a running window with the
 * options expected of it. valueLines gives the text a test stores or expects back, while
 * expectWindowShows checks GameOptions and the menu marks against one ShownOptions. Both
 * expectWindowShows and closeMainWindow reach the window through the global Form1, so the program
 * must have been started before either is called.
 */
#include "SettingsFixture.h"

#include "StatePrinters.h"
#include "about/Unit2.h"
#include "toolkit/core/TApplication.h"
#include "window/GameState.h"
#include "window/TForm1.h"

#include <iomanip>
#include <optional>
#include <sstream>
#include <utility>

using TestSupport::Mark;
using Unit1::Form1;
using Unit1::GameOptions;

namespace {

constexpr TestSupport::Size kNormalClient{296, 310};
constexpr TestSupport::Size kBigClient{576, 544};

Mark markOf(bool checked) {
    return checked ? Mark::checkMark : Mark::none;
}

// The cast to unsigned gives a negative value its 32-bit two's complement form: -2 becomes
// dword:fffffffe, and 6 becomes dword:00000006. The width holds for the next item only, so nothing
// may be printed between setw and the value.
std::string dwordLine(std::string_view name, std::int32_t value) {
    std::ostringstream line;
    line << '"' << name << "\"=dword:" << std::hex << std::setw(8) << std::setfill('0')
         << static_cast<std::uint32_t>(value) << '\n';
    return line.str();
}

// The options a start with these stored choices holds, every other field at its default.
Unit1::TGameOptions optionsShowing(const ShownOptions& shown) {
    Unit1::TGameOptions options;
    options.searchDepth = shown.level;
    options.markLastMove = shown.markLastMove;
    options.showVictoryLine = shown.victoryLine;
    options.manIsRed = shown.manRed;
    options.bigBoard = shown.bigBoard;
    options.twoPlayers = shown.twoPlayers;
    options.showAnalysis = shown.showAnalysis;
    options.computerPerfect = shown.computerPerfect;
    options.manColor = shown.manRed ? clRed : clYellow;
    options.computerColor = shown.manRed ? clYellow : clRed;
    return options;
}

} // namespace

void PrintTo(CloseWay way, std::ostream* out) {
    *out << (way == CloseWay::quitCommand ? "QuitCommand" : "CloseBox");
}

std::string closeWayName(const testing::TestParamInfo<CloseWay>& info) {
    std::ostringstream name;
    PrintTo(info.param, &name);
    return name.str();
}

void TestSupport::PrintTo(const ErrorBox& box, std::ostream* out) {
    *out << box.title << ": " << box.message;
}

void SettingsTest::closeMainWindow(CloseWay way) {
    if (way == CloseWay::quitCommand) {
        TestSupport::PostMenuClick(*Form1->Esci1);
    } else {
        TestSupport::PostCloseBox(*Form1);
    }
    // The posts above only queue the event; it is handled here, so a caller can read the file as
    // soon as this returns.
    Application->ProcessMessages();
}

void SettingsTest::expectWindowShows(const ShownOptions& expected) {
    EXPECT_EQ(GameOptions, optionsShowing(expected));
    // The three level entries are checked together, so a mark left behind on an old level fails
    // too. Level 4 expects a mark on Mediomicatanto1 and none on the other two.
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Facile1), markOf(expected.level == 2));
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Mediomicatanto1), markOf(expected.level == 4));
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Difficilemolto1), markOf(expected.level == 6));
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Evidenziaultimamossa1), markOf(expected.markLastMove));
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Lineavittoria1), markOf(expected.victoryLine));
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Uomorosso1), markOf(expected.manRed));
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Uomogiallo1), markOf(!expected.manRed));
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Bigboard1), markOf(expected.bigBoard));
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Duegiocatori1), markOf(expected.twoPlayers));
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Mostraanalisi1), markOf(expected.showAnalysis));
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Computerperfetto1), markOf(expected.computerPerfect));
    EXPECT_EQ(TestSupport::ClientSize(*Form1), expected.bigBoard ? kBigClient : kNormalClient);
    // ShownOptions has no field for who begins, so these two marks are expected the same in each
    // case.
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Iniziauomo1), Mark::checkMark);
    EXPECT_EQ(TestSupport::ShownMark(*Form1->Iniziacomputer1), Mark::none);
}

std::string valueLines(const StoredValues& values) {
    std::string lines =
        dwordLine("ricorsione", values.level) + dwordLine("evidenzia", values.markLastMove) +
        dwordLine("uomorosso", values.manRed) + dwordLine("ingrandito", values.bigBoard);
    if (values.victoryLine) {
        lines += dwordLine("lineaVittoria", *values.victoryLine);
    }
    // An empty value leaves its line out, while a 0 still writes one: twoPlayers = 0 gives
    // dueGiocatori as dword:00000000. Tests use this to store an option that is off, which the
    // program itself would leave out.
    const std::pair<const char*, std::optional<std::int32_t>> whileOn[] = {
        {"dueGiocatori", values.twoPlayers},
        {"mostraAnalisi", values.showAnalysis},
        {"computerPerfetto", values.computerPerfect},
    };
    for (const auto& [name, value] : whileOn) {
        if (value) {
            lines += dwordLine(name, *value);
        }
    }
    return lines;
}
