/*
 * Starts the program on files whose values have the wrong type or length and checks the error
 * boxes, the window and the file after the close. Each case of the table goes through
 * WrongTypeTest once: the boxes are compared right after the start, then the options shown, then
 * the text written back. damagedLevel and kOthersAwayFromDefault belong together, as one gives the
 * lines and the other the options they lead to.
 */
#include "SettingsFixture.h"
#include "about/Unit2.h"
#include "toolkit/testing/TestSupport.h"
#include "window/TForm1.h"

#include <vector>

using Unit1::Form1;

namespace {

struct WrongTypeCase {
    const char* name;
    std::string stored;
    // In the order the boxes are expected; boxesSaying adds the title.
    std::vector<std::string> messages;
    ShownOptions shown;
    std::string written;
};

void PrintTo(const WrongTypeCase& wrongCase, std::ostream* out) {
    *out << wrongCase.name;
}

class WrongTypeTest : public SettingsTest, public testing::WithParamInterface<WrongTypeCase> {};

// The level damaged, with every other value stored away from its default, so that the rest of
// the load shows.
std::string damagedLevel(std::string_view levelLine) {
    // levelLine must bring its own line break, since the next value follows directly. The same
    // function also builds the expected text, with the level as dword:00000004.
    return std::string(levelLine) + "\"evidenzia\"=dword:00000000\n"
                                    "\"uomorosso\"=dword:00000000\n"
                                    "\"ingrandito\"=dword:00000001\n"
                                    "\"lineaVittoria\"=dword:00000000\n";
}

// The level is not named, so it is the default 4 that an unreadable level leaves in place.
constexpr ShownOptions kOthersAwayFromDefault{
    .markLastMove = false, .victoryLine = false, .manRed = false, .bigBoard = true};

// The message depends on the length of the data. A string counts its closing null, so "abc" is
// four bytes, fits a dword and is refused for its type, while "abcd" with five bytes and the
// eight-byte binary cannot be fetched at all. Values keep their place when the close rewrites
// them, and missing ones follow at the end, as TwoInReadOrder shows with ingrandito and
// lineaVittoria.
const WrongTypeCase kWrongTypeCases[] = {
    {"ShortString",
     damagedLevel("\"ricorsione\"=\"abc\"\n"),
     {"Invalid data type for 'ricorsione'"},
     kOthersAwayFromDefault,
     damagedLevel("\"ricorsione\"=dword:00000004\n")},
    {"LongerString",
     damagedLevel("\"ricorsione\"=\"abcd\"\n"),
     {"Failed to get data for 'ricorsione'"},
     kOthersAwayFromDefault,
     damagedLevel("\"ricorsione\"=dword:00000004\n")},
    {"EightByteBinary",
     damagedLevel("\"ricorsione\"=hex:06,00,00,00,00,00,00,00\n"),
     {"Failed to get data for 'ricorsione'"},
     kOthersAwayFromDefault,
     damagedLevel("\"ricorsione\"=dword:00000004\n")},
    {"LateInTheOrder",
     "\"ricorsione\"=dword:00000006\n"
     "\"evidenzia\"=dword:00000000\n"
     "\"uomorosso\"=dword:00000000\n"
     "\"ingrandito\"=\"1\"\n"
     "\"lineaVittoria\"=dword:00000000\n",
     {"Invalid data type for 'ingrandito'"},
     {.level = 6, .markLastMove = false, .victoryLine = false, .manRed = false},
     "\"ricorsione\"=dword:00000006\n"
     "\"evidenzia\"=dword:00000000\n"
     "\"uomorosso\"=dword:00000000\n"
     "\"ingrandito\"=dword:00000000\n"
     "\"lineaVittoria\"=dword:00000000\n"},
    // Boxes come in the order of the reads, not of the file.
    {"TwoInReadOrder",
     "\"uomorosso\"=hex:00,00,00,00\n"
     "\"ricorsione\"=dword:00000002\n"
     "\"evidenzia\"=\"no\"\n",
     {"Invalid data type for 'evidenzia'", "Invalid data type for 'uomorosso'"},
     {.level = 2},
     "\"uomorosso\"=dword:00000001\n"
     "\"ricorsione\"=dword:00000002\n"
     "\"evidenzia\"=dword:00000001\n"
     "\"ingrandito\"=dword:00000000\n"
     "\"lineaVittoria\"=dword:00000001\n"},
};

std::vector<TestSupport::ErrorBox> boxesSaying(const std::vector<std::string>& messages) {
    std::vector<TestSupport::ErrorBox> boxes;
    for (const std::string& message : messages) {
        boxes.push_back({"Vantel", message});
    }
    return boxes;
}

// A value that cannot be read is shown in an error box and keeps its default; the rest of the
// load goes on, the window opens and the close writes sound values in place of the bad ones.
TEST_P(WrongTypeTest, EachBadValueIsReportedAndTheStartGoesOn) {
    writeRegistryFile(programKeyFile(GetParam().stored));
    startProgram();

    // Taking the boxes here also empties the list, so the check after the close sees only what
    // came later.
    EXPECT_EQ(TestSupport::TakeErrorBoxes(), boxesSaying(GetParam().messages));
    EXPECT_TRUE(TestSupport::IsShowing(*Form1));
    EXPECT_NE(Unit2::AboutBox, nullptr);
    expectWindowShows(GetParam().shown);

    closeMainWindow(CloseWay::quitCommand);

    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
    EXPECT_EQ(readRegistryFile(), programKeyFile(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(EachForm, WrongTypeTest, testing::ValuesIn(kWrongTypeCases),
                         [](const testing::TestParamInfo<WrongTypeCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
