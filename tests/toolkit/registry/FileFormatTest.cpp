/*
 * Puts bytes on disk, opens them through TRegistry and compares the bytes left behind. One test
 * takes a valid UTF-16LE export through reads, a refused read and a write. A table of inputs that
 * must be refused then feeds one parameterized test, which expects the old bytes in a backup and a
 * new file with an empty key. The last test settles which backup name is used when earlier ones
 * exist. Standard error is captured around the opens that set a file aside.
 */
#include "RegistryFixture.h"
#include "toolkit/registry/ERegistryException.h"
#include "toolkit/registry/TRegistry.h"

#include <algorithm>
#include <string>

namespace {

using FileFormatTest = RegistryFixture;

// What the registry editor itself writes: UTF-16LE with a byte-order mark, CRLF, comments, @,
// and long hex data continued over lines. A write keeps that form: the program's values are
// written anew in it, the comments before the key and among its values stay.
TEST_F(FileFormatTest, ReadsTheRegistryEditorsOwnExportAndWritesItBackInItsForm) {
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
    // The value exists but holds eight bytes, more than the four an integer read accepts, so the
    // read raises instead of cutting the number short.
    EXPECT_THROW(registry.ReadInteger("lungo"), ERegistryException);

    registry.WriteBool("evidenzia", true);
    // The eight bytes of "lungo" come back on one line, because the key's values are written anew
    // and the continuation is not remembered. The new value lands after the last one and before
    // the blank line that ends the key.
    EXPECT_EQ(readFile(), utf16LeWithBom(u"Windows Registry Editor Version 5.00\r\n"
                                         u"\r\n"
                                         u"; saved by hand\r\n"
                                         u"[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
                                         u"@=\"citt\u00E0 \u20AC \U0001F3B2\"\r\n"
                                         u"\"ricorsione\"=dword:00000006\r\n"
                                         u"\"lungo\"=hex(b):01,02,03,04,05,06,07,08\r\n"
                                         u"  ; between values\r\n"
                                         u"\"uomorosso\"=dword:00000000\r\n"
                                         u"\"evidenzia\"=dword:00000001\r\n"
                                         u"\r\n"));
}

struct UnparseableCase {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name on a failure,
// not the bytes, which exceed a mebibyte in one case.
void PrintTo(const UnparseableCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

std::string afterHeader(std::string_view lines) {
    return std::string(kHeaderLines) + std::string(lines);
}

// One bad line refuses the whole file, even under a root the program does not use. In
// UnclosedStringBeforeAValue the string runs over the line break and closes at the quote before x,
// leaving x"= as stray text. The UTF-16 cases pass a length because their bytes contain zeros:
// five bytes leave half a code unit, and 00 D8 is the high surrogate D800 followed by W instead of
// a low one. The largest case is well formed, so only its size can be the cause.
const UnparseableCase kUnparseableCases[] = {
    {"Garbage", "not a registry file\n"},
    {"Empty", ""},
    {"ValueBeforeKey", afterHeader("\"ricorsione\"=dword:00000004\n")},
    {"UnknownRoot", afterHeader("[HKEY_SOMEWHERE\\Software\\Vantel]\n")},
    {"AbbreviatedRoot", afterHeader("[HKLM\\Software\\Vantel]\n")},
    {"BadLineUnderAnotherRoot", afterHeader("[HKEY_LOCAL_MACHINE\\Software]\n\"x\"=dword:1g\n")},
    {"HashLine", programKeyFile("# not a comment\n")},
    {"BlankBeforeTheData", programKeyFile("\"ricorsione\"= dword:00000004\n")},
    {"BlankBeforeADeletion", programKeyFile("\"ricorsione\"= -\n")},
    {"EscapeB", programKeyFile("\"ricorsione\"=\"a\\b\"\n")},
    {"UnclosedStringBeforeAValue", programKeyFile("\"ricorsione\"=\"abc\n\"x\"=dword:00000001\n")},
    {"EmptyKeyName", afterHeader("[HKEY_CURRENT_USER\\Software\\\\Vantel]\n")},
    {"NineDigitDword", programKeyFile("\"ricorsione\"=dword:000000004\n")},
    {"NotHex", programKeyFile("\"ricorsione\"=dword:0000000g\n")},
    {"UnknownEscape", programKeyFile("\"ricorsione\"=\"a\\n\"\n")},
    {"UnclosedString", programKeyFile("\"ricorsione\"=\"abc\n")},
    {"LineBreakInAName", "Windows Registry Editor Version 5.00\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
                         "\"a\rb\"=dword:00000001\r\n"},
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
    // The result is kept and checked later, so that the capture has ended before an expectation
    // can fail.
    const bool opened = registry.OpenKey(kProgramKey, true);
    const std::string errorOutput = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(opened);
    EXPECT_FALSE(registry.ValueExists("ricorsione"));
    EXPECT_EQ(readFileAt(folder() / "registry.reg.bak"), GetParam().bytes);
    EXPECT_EQ(readFile(), programKeyFile(""));
    EXPECT_NE(errorOutput.find("registry.reg.bak"), std::string::npos) << errorOutput;
    // One line break means one line of output, so a second message for the same file would fail
    // here.
    EXPECT_EQ(std::ranges::count(errorOutput, '\n'), 1) << errorOutput;
}

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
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
    // The plain name and number 1 are taken, so the file moves to number 2 and both older backups
    // keep their bytes.
    EXPECT_EQ(readFileAt(folder() / "registry.reg.bak.2"), "third\n");
    EXPECT_EQ(readFile(), programKeyFile(""));
}

} // namespace
