#include "RegistryFixture.h"
#include "toolkit/ERegistryException.h"
#include "toolkit/TRegistry.h"

#include <algorithm>
#include <string>

namespace {

using FileFormatTest = RegistryFixture;

// What the registry editor itself writes: UTF-16LE with a byte-order mark, CRLF, comments, @,
// and long hex data continued over lines.
TEST_F(FileFormatTest, ReadsTheRegistryEditorsOwnExport) {
    writeFile(utf16LeWithBom(u"Windows Registry Editor Version 5.00\r\n"
                             u"\r\n"
                             u"; saved by hand\r\n"
                             u"[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
                             u"@=\"citt\u00E0 \u20AC \U0001F3B2\"\r\n"
                             u"\"ricorsione\"=dword:00000006\r\n"
                             u"\"lungo\"=hex(b):01,02,03,04,\\\r\n"
                             u"  05,06,07,08\r\n"
                             u"  ; between values\r\n"
                             u"\"uomorosso\"=dword:00000000\r\n"
                             u"\r\n"));

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    EXPECT_EQ(registry.ReadInteger("ricorsione"), 6);
    EXPECT_FALSE(registry.ReadBool("uomorosso"));
    EXPECT_TRUE(registry.ValueExists(""));
    EXPECT_THROW(registry.ReadInteger("lungo"), ERegistryException);

    registry.WriteBool("evidenzia", true);
    EXPECT_EQ(readFile(), programKeyFile("@=\"citt\xC3\xA0 \xE2\x82\xAC \xF0\x9F\x8E\xB2\"\n"
                                         "\"ricorsione\"=dword:00000006\n"
                                         "\"lungo\"=hex(b):01,02,03,04,05,06,07,08\n"
                                         "\"uomorosso\"=dword:00000000\n"
                                         "\"evidenzia\"=dword:00000001\n"));
}

struct UnparseableCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const UnparseableCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

std::string afterHeader(std::string_view lines) {
    return std::string(kHeaderLines) + std::string(lines);
}

const UnparseableCase kUnparseableCases[] = {
    {"Garbage", "not a registry file\n"},
    {"Empty", ""},
    {"OlderFormat", "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Vantel]\n"},
    {"ValueBeforeKey", afterHeader("\"ricorsione\"=dword:00000004\n")},
    {"OtherRoot", afterHeader("[HKEY_LOCAL_MACHINE\\Software\\Vantel]\n")},
    {"EmptyKeyName", afterHeader("[HKEY_CURRENT_USER\\Software\\\\Vantel]\n")},
    {"NineDigitDword", programKeyFile("\"ricorsione\"=dword:000000004\n")},
    {"NotHex", programKeyFile("\"ricorsione\"=dword:0000000g\n")},
    {"UnknownEscape", programKeyFile("\"ricorsione\"=\"a\\n\"\n")},
    {"UnclosedString", programKeyFile("\"ricorsione\"=\"abc\n")},
    {"LineBreakInAName", "Windows Registry Editor Version 5.00\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
                         "\"a\rb\"=dword:00000001\r\n"},
    {"Deletion", programKeyFile("\"ricorsione\"=-\n")},
    {"ContinuationAtEnd", afterHeader("[HKEY_CURRENT_USER\\Software\\Vantel]\n\"x\"=hex:01,\\")},
    {"OddUtf16", std::string("\xFF\xFEW\0i", 5)},
    {"UnpairedSurrogate", std::string("\xFF\xFE\x00\xD8W\0", 6)},
    {"LargerThanOneMebibyte", programKeyFile("\"ricorsione\"=dword:00000002\n") + ";" +
                                  std::string(1024 * 1024, 'x') + "\n"},
};

class UnparseableTest : public RegistryFixture,
                        public ::testing::WithParamInterface<UnparseableCase> {};

TEST_P(UnparseableTest, FileIsKeptAsBackupAndTheKeyStartsEmpty) {
    writeFile(GetParam().bytes);

    ::testing::internal::CaptureStderr();
    TRegistry registry;
    const bool opened = registry.OpenKey(kProgramKey, true);
    const std::string errorOutput = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(opened);
    EXPECT_FALSE(registry.ValueExists("ricorsione"));
    EXPECT_EQ(readFileAt(folder() / "registry.reg.bak"), GetParam().bytes);
    EXPECT_EQ(readFile(), programKeyFile(""));
    EXPECT_NE(errorOutput.find("registry.reg.bak"), std::string::npos) << errorOutput;
    EXPECT_EQ(std::ranges::count(errorOutput, '\n'), 1) << errorOutput;
}

INSTANTIATE_TEST_SUITE_P(NotTheFormat, UnparseableTest, ::testing::ValuesIn(kUnparseableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileFormatTest, BackupNeverReplacesAnEarlierOne) {
    writeFile("third\n");
    writeFileAt(folder() / "registry.reg.bak", "first\n");
    writeFileAt(folder() / "registry.reg.bak.1", "second\n");

    ::testing::internal::CaptureStderr();
    TRegistry registry;
    EXPECT_TRUE(registry.OpenKey(kProgramKey, true));
    ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(readFileAt(folder() / "registry.reg.bak"), "first\n");
    EXPECT_EQ(readFileAt(folder() / "registry.reg.bak.1"), "second\n");
    EXPECT_EQ(readFileAt(folder() / "registry.reg.bak.2"), "third\n");
    EXPECT_EQ(readFile(), programKeyFile(""));
}

} // namespace
