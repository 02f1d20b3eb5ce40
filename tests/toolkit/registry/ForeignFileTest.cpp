#include "RegistryFixture.h"
#include "toolkit/registry/RegFileParser.h"
#include "toolkit/registry/TRegistry.h"

#include <optional>
#include <string>

namespace {

// Files that other programs and people wrote, each with the program's key in it.
struct RoundTripCase {
    const char* name;
    std::string before;
    std::string after; // once the program stored "ricorsione" as 6
};

void PrintTo(const RoundTripCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Everything but the program's key, in the editor's form: a comment, another root, a string over
// two lines, a continued hex value and deletions of others' keys and values.
constexpr std::u16string_view kOthersUtf16 = u"; exported by hand\r\n"
                                             u"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Terminal]\r\n"
                                             u"\"Font\"=\"Consolas\"\r\n"
                                             u"\r\n"
                                             u"[HKEY_CURRENT_USER\\Software\\Terminal]\r\n"
                                             u"\"Banner\"=\"first line\r\n"
                                             u"second line\"\r\n"
                                             u"\"Colours\"=hex(3):00,01,02,\\\r\n"
                                             u"  03,04\r\n"
                                             u"\"Old\"=-\r\n"
                                             u"\r\n"
                                             u"[-HKEY_CURRENT_USER\\Software\\Gone]\r\n"
                                             u"\r\n";

std::string utf16File(std::u16string_view programKey) {
    return utf16LeWithBom(std::u16string(u"Windows Registry Editor Version 5.00\r\n\r\n") +
                          std::u16string(kOthersUtf16) + std::u16string(programKey));
}

// The older editor's export: Windows-1252, CRLF; 0xE9 is e acute, 0x80 the euro sign.
std::string regedit4File(std::string_view programKey) {
    return "REGEDIT4\r\n\r\n"
           "[HKEY_CURRENT_USER\\Software\\Caf\xE9]\r\n"
           "\"Price\"=\"3 \x80\"\r\n"
           "\r\n" +
           std::string(programKey);
}

const RoundTripCase kRoundTripCases[] = {
    {"EditorExport",
     utf16File(u"[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
               u"\"ricorsione\"=dword:00000002\r\n"
               u"\r\n"
               u"; the end\r\n"),
     utf16File(u"[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
               u"\"ricorsione\"=dword:00000006\r\n"
               u"\r\n"
               u"; the end\r\n")},
    {"OlderEditorExport",
     regedit4File("[HKEY_CURRENT_USER\\Software\\Vantel]\r\n\"ricorsione\"=dword:00000002\r\n"),
     regedit4File("[HKEY_CURRENT_USER\\Software\\Vantel]\r\n\"ricorsione\"=dword:00000006\r\n")},
    // Written anew with the key, the string keeps its line break inside the quotes.
    {"StringOverTwoLinesInTheProgramsKey",
     "Windows Registry Editor Version 5.00\r\n\r\n"
     "[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
     "\"banner\"=\"one\r\ntwo\"\r\n"
     "\"ricorsione\"=dword:00000002\r\n",
     "Windows Registry Editor Version 5.00\r\n\r\n"
     "[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
     "\"banner\"=\"one\r\ntwo\"\r\n"
     "\"ricorsione\"=dword:00000006\r\n"},
    {"ByteOrderMarkOnUtf8", "\xEF\xBB\xBF" + programKeyFile("\"ricorsione\"=dword:00000002\n"),
     "\xEF\xBB\xBF" + programKeyFile("\"ricorsione\"=dword:00000006\n")},
    // The deletions of the program's key and of its values would undo its values at the next
    // start: they go once it writes the key. A comment after a dropped deletion stays.
    {"DeletionsOfTheProgramsKey",
     utf16File(u"[-HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
               u"; cleaned up\r\n"
               u"\r\n"
               u"[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
               u"\"evidenzia\"=dword:00000000\r\n"
               u"\"ricorsione\"=-\r\n"
               u"\r\n"
               u"[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
               u"\"evidenzia\"=-\r\n"
               u"\r\n"),
     utf16File(u"; cleaned up\r\n"
               u"[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
               u"\"ricorsione\"=dword:00000006\r\n"
               u"\r\n")},
    // A deletion of a key above it, later in the file, would remove it again: the key moves
    // after it.
    {"LaterDeletionOfAParent",
     programKeyFile("\"ricorsione\"=dword:00000002\n") + "[-HKEY_CURRENT_USER\\Software]\n",
     std::string(kHeaderLines) + "[-HKEY_CURRENT_USER\\Software]\n\n" +
         programKeyFile("\"ricorsione\"=dword:00000006\n").substr(kHeaderLines.size())},
    {"NoLineEndAtTheEnd",
     std::string(kHeaderLines) + "[HKEY_CURRENT_USER\\Software\\Other]\n\"a\"=dword:00000001",
     std::string(kHeaderLines) + "[HKEY_CURRENT_USER\\Software\\Other]\n\"a\"=dword:00000001\n\n" +
         programKeyFile("\"ricorsione\"=dword:00000006\n").substr(kHeaderLines.size())},
};

class RoundTripTest : public RegistryFixture,
                      public ::testing::WithParamInterface<RoundTripCase> {};

// A valid export is read, never set aside, and a write changes only the program's key.
TEST_P(RoundTripTest, WriteChangesOnlyTheProgramsKey) {
    writeFile(GetParam().before);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    EXPECT_EQ(registry.FileTrouble(), std::nullopt);

    registry.WriteInteger("ricorsione", 6);

    EXPECT_EQ(readFile(), GetParam().after);
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

INSTANTIATE_TEST_SUITE_P(Exports, RoundTripTest, ::testing::ValuesIn(kRoundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadingCase {
    const char* name;
    std::string lines;                 // after the header
    std::optional<std::int32_t> level; // nothing: no such value
};

void PrintTo(const ReadingCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

constexpr std::string_view kLevelTwo = "[HKEY_CURRENT_USER\\Software\\Vantel]\n"
                                       "\"ricorsione\"=dword:00000002\n";

// Deletions apply in file order: what they delete is absent from there on.
const ReadingCase kReadingCases[] = {
    {"ValueDeletedLater", std::string(kLevelTwo) + "\"ricorsione\"=-\n", std::nullopt},
    {"ValueDeletedBefore",
     "[HKEY_CURRENT_USER\\Software\\Vantel]\n\"ricorsione\"=-\n" + std::string(kLevelTwo), 2},
    {"KeyDeletedLater", std::string(kLevelTwo) + "[-HKEY_CURRENT_USER\\Software\\Vantel]\n",
     std::nullopt},
    {"ParentDeletedLater", std::string(kLevelTwo) + "[-HKEY_CURRENT_USER\\SOFTWARE]\n",
     std::nullopt},
    {"ParentDeletedBefore", "[-HKEY_CURRENT_USER\\Software]\n" + std::string(kLevelTwo), 2},
    {"OtherRootsDeletionIsNotOurs",
     std::string(kLevelTwo) + "[-HKEY_LOCAL_MACHINE\\Software\\Vantel]\n", 2},
    {"SameKeyUnderAnotherRoot",
     std::string(kLevelTwo) + "[HKEY_USERS\\Software\\Vantel]\n\"ricorsione\"=dword:00000006\n", 2},
};

class ReadingTest : public RegistryFixture, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(ReadingTest, DeletionsApplyInFileOrder) {
    writeFile(std::string(kHeaderLines) + GetParam().lines);
    TRegistry registry;
    registry.OpenKey(kProgramKey, false);

    EXPECT_EQ(registry.FileTrouble(), std::nullopt);
    if (GetParam().level) {
        EXPECT_EQ(registry.ReadInteger("ricorsione"), *GetParam().level);
    } else {
        EXPECT_FALSE(registry.ValueExists("ricorsione"));
    }
}

INSTANTIATE_TEST_SUITE_P(Deletions, ReadingTest, ::testing::ValuesIn(kReadingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A string over several lines is one value whose text holds the line breaks as the file has them.
TEST(MultiLineStringTest, TextHoldsTheLineBreaksAsRead) {
    const auto document = registry::parseRegFile(std::string(kHeaderLines) +
                                                 "[HKEY_CURRENT_USER\\Software\\Vantel]\n"
                                                 "\"banner\"=\"one\r\n  two \\\"quoted\\\"\n\"\n"
                                                 "\"after\"=dword:00000001\n");
    ASSERT_TRUE(document.has_value());
    const registry::RegistryValue* banner = document->findValue("Software\\Vantel", "banner");
    ASSERT_NE(banner, nullptr);
    const std::string text(banner->data.begin(), banner->data.end());
    EXPECT_EQ(text, std::string("one\r\n  two \"quoted\"\n\0", 21));
    EXPECT_NE(document->findValue("Software\\Vantel", "after"), nullptr);
}

} // namespace
