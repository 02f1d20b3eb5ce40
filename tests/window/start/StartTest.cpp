#include "ProgramRun.h"
#include "RefusingDisplay.h"
#include "resources/Version.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The program started as a user starts it, from a terminal without any display: its own
// options are answered before the window system starts, the window system's options reach it,
// and a display that cannot be opened ends the program with one line instead of an abort.
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;
using Environment = std::map<std::string, std::optional<std::string>>;

struct StartCase {
    const char* name;
    std::vector<std::string> arguments;
    Environment environment; // on top of one with no display and no platform chosen
    int status;
    testing::Matcher<const std::string&> output;
    testing::Matcher<const std::string&> errors;
};

const std::string versionLine = std::string(VersionRecord::productName) + " " +
                                std::string(VersionRecord::productVersion) + "\n";
const auto usage = StartsWith("Usage: vantel [OPTION]...\n");
const auto noDisplayLine = MatchesRegex("vantel: a graphical display is needed[^\n]*\n");

const StartCase startCases[] = {
    {"Help", {"--help"}, {}, 0, usage, IsEmpty()},
    {"ShortHelp", {"-h"}, {}, 0, usage, IsEmpty()},
    {"Version", {"--version"}, {}, 0, testing::Eq(versionLine), IsEmpty()},
    {"WindowSystemOptionsAreNotTheProgramsMistakes",
     {"-reverse", "--style", "Fusion", "-qwindowtitle=Game", "--version"},
     {},
     0,
     testing::Eq(versionLine),
     IsEmpty()},
    {"UnknownOption",
     {"--frobnicate"},
     {},
     2,
     IsEmpty(),
     AllOf(StartsWith("vantel: unknown option '--frobnicate'\n"), HasSubstr(" --help"))},
    {"Argument",
     {"game.txt"},
     {},
     2,
     IsEmpty(),
     StartsWith("vantel: unexpected argument 'game.txt'\n")},
    {"OptionWithoutItsValue",
     {"-style"},
     {},
     2,
     IsEmpty(),
     StartsWith("vantel: option '-style' needs a value\n")},
    {"NoDisplay",
     {},
     {},
     1,
     IsEmpty(),
     testing::Eq("vantel: a graphical display is needed, and none could be opened (neither "
                 "DISPLAY nor WAYLAND_DISPLAY is set)\n")},
    {"DisplayThatIsNotThere",
     {},
     {{"DISPLAY", ":9999"}},
     1,
     IsEmpty(),
     AllOf(noDisplayLine, HasSubstr(" (display :9999): "))},
    {"PlatformThatIsNotThere",
     {},
     {{"QT_QPA_PLATFORM", "nonesuch"}},
     1,
     IsEmpty(),
     AllOf(noDisplayLine, HasSubstr(" (platform nonesuch): "), HasSubstr("\"nonesuch\""))},
    {"PlatformOptionReachesTheWindowSystem",
     {"-platform", "nonesuch"},
     {},
     1,
     IsEmpty(),
     AllOf(noDisplayLine, HasSubstr(" (platform nonesuch): "))},
};

void PrintTo(const StartCase& row, std::ostream* stream) {
    *stream << row.name;
}

class StartTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartTest, AnswersAsATerminalUserExpects) {
    const StartCase& row = GetParam();
    Environment environment{{"DISPLAY", std::nullopt},
                            {"WAYLAND_DISPLAY", std::nullopt},
                            {"QT_QPA_PLATFORM", std::nullopt}};
    for (const auto& [name, value] : row.environment) {
        environment[name] = value;
    }
    const ProgramRun run = runProgram(VANTEL_PROGRAM, row.arguments, environment);
    EXPECT_EQ(run.status, row.status) << run.errors;
    EXPECT_THAT(run.output, row.output);
    EXPECT_THAT(run.errors, row.errors);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, StartTest, testing::ValuesIn(startCases),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.name);
                         });

// A display that is there but refuses the connection: the one line names it and gives the X
// server's own reason, so that a busy display is not taken for a missing one.
TEST(RefusedDisplayTest, TheLineGivesTheWindowSystemsReason) {
    const RefusingDisplay display("Maximum number of clients reached");
    const ProgramRun run = runProgram(VANTEL_PROGRAM, {},
                                      {{"DISPLAY", display.name()},
                                       {"WAYLAND_DISPLAY", std::nullopt},
                                       {"QT_QPA_PLATFORM", std::nullopt}});

    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, AllOf(noDisplayLine, HasSubstr(" (display " + display.name() + "): "),
                                  HasSubstr("Maximum number of clients reached")));
}

} // namespace
