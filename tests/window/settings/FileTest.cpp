#include "SettingsFixture.h"
#include "tests/support/FileBytes.h"
#include "toolkit/testing/TestSupport.h"
#include "window/TForm1.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using Unit1::Form1;

namespace {

const TestSupport::ErrorBox kLevelNotStored{"Vantel", "Failed to set data for 'ricorsione'"};

// What other programs keep in the file beside the program's key, as the registry editor saves
// it: a comment, another root, a string over two lines, a continued hex value and deletions.
std::string editorExport(std::u16string_view programKey) {
    return utf16LeWithBom(std::u16string(u"Windows Registry Editor Version 5.00\r\n"
                                         u"\r\n"
                                         u"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n"
                                         u"\"path\"=\"C:\\\\Other\"\r\n"
                                         u"\r\n"
                                         u"[HKEY_CURRENT_USER\\Software\\Other]\r\n"
                                         u"\"name\"=\"citt\u00E0\r\n"
                                         u"on two lines\"\r\n"
                                         u"\"colours\"=hex(3):01,02,\\\r\n"
                                         u"  03\r\n"
                                         u"\"old\"=-\r\n"
                                         u"\r\n"
                                         u"[-HKEY_CURRENT_USER\\Software\\Gone]\r\n"
                                         u"\r\n"
                                         u"; saved by hand\r\n") +
                          std::u16string(programKey));
}

// The older editor's export, in Windows-1252: 0xE0 is a with grave accent.
std::string olderEditorExport(std::string_view programKey) {
    return "REGEDIT4\r\n"
           "\r\n"
           "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
           "\"name\"=\"citt\xE0\"\r\n"
           "\r\n" +
           std::string(programKey);
}

struct ExportCase {
    const char* name;
    std::string stored;
    std::string written;
};

void PrintTo(const ExportCase& exportCase, std::ostream* out) {
    *out << exportCase.name;
}

const ExportCase kExportCases[] = {
    {"EditorExport",
     editorExport(u"[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
                  u"\"uomorosso\"=dword:00000000\r\n"
                  u"\"future\"=hex:01,02,\\\r\n"
                  u"  03\r\n"
                  u"\"ricorsione\"=dword:00000006\r\n"
                  u"\"evidenzia\"=-\r\n"
                  u"\r\n"
                  u"[-HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
                  u"\r\n"
                  u"[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
                  u"\"uomorosso\"=dword:00000000\r\n"
                  u"\"ricorsione\"=dword:00000006\r\n"
                  u"\r\n"),
     editorExport(u"[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
                  u"\"uomorosso\"=dword:00000000\r\n"
                  u"\"ricorsione\"=dword:00000006\r\n"
                  u"\"evidenzia\"=dword:00000001\r\n"
                  u"\"ingrandito\"=dword:00000000\r\n"
                  u"\"lineaVittoria\"=dword:00000001\r\n"
                  u"\r\n")},
    {"OlderEditorExport",
     olderEditorExport("[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
                       "\"uomorosso\"=dword:00000000\r\n"
                       "\"ricorsione\"=dword:00000006\r\n"),
     olderEditorExport("[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
                       "\"uomorosso\"=dword:00000000\r\n"
                       "\"ricorsione\"=dword:00000006\r\n"
                       "\"evidenzia\"=dword:00000001\r\n"
                       "\"ingrandito\"=dword:00000000\r\n"
                       "\"lineaVittoria\"=dword:00000001\r\n")},
};

class ExportTest : public SettingsTest, public testing::WithParamInterface<ExportCase> {};

// A file saved by the registry editors: the window shows its values, and the close writes the
// program's key anew in the file's own form, keeping every other line as it was.
TEST_P(ExportTest, StartReadsItAndTheCloseChangesOnlyTheProgramsKey) {
    writeRegistryFile(GetParam().stored);
    startProgram();
    expectWindowShows({.level = 6, .manRed = false});

    closeMainWindow(CloseWay::quitCommand);

    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
    EXPECT_EQ(readRegistryFile(), GetParam().written);
    EXPECT_FALSE(std::filesystem::exists(registryFile().string() + ".bak"));
}

INSTANTIATE_TEST_SUITE_P(Editors, ExportTest, testing::ValuesIn(kExportCases),
                         [](const testing::TestParamInfo<ExportCase>& info) {
                             return std::string(info.param.name);
                         });

// A file that is not a registry file is kept aside, never written over; the start shows the
// defaults without a box, and the close begins a new file.
TEST_F(SettingsTest, UnparseableFileIsKeptAsBackupAndTheDefaultsApply) {
    const std::string damaged = "Windows Registry Editor Version 5.00\n\n\"ricorsione\"=6\n";
    writeRegistryFile(damaged);
    startProgram();
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
    expectWindowShows({});

    closeMainWindow(CloseWay::quitCommand);

    EXPECT_EQ(readFileAt(registryFile().string() + ".bak"), damaged);
    EXPECT_EQ(readRegistryFile(), programKeyFile(valueLines({})));
}

// Files that once made the close fail for ever, set the settings aside at the next start, or got
// replaced although the user pinned them: each run through a start and a close.
struct StoredFileCase {
    const char* name;
    std::string stored;
    mode_t mode;
    ShownOptions shown;
    bool closeFails; // the close reports it and leaves the file as it was
    std::string why; // what the close's box says after the registry's message
};

void PrintTo(const StoredFileCase& fileCase, std::ostream* out) {
    *out << fileCase.name;
}

// Valid, and so large that the values the close adds would take it past what a start reads.
std::string justUnderTheSizeLimit() {
    constexpr std::size_t kLimit = 1024 * 1024;
    const std::string start = programKeyFile("") + "[HKEY_CURRENT_USER\\Other]\n\"pad\"=\"";
    const std::string end = "\"\n\n";
    return start + std::string(kLimit - 10 - start.size() - end.size(), 'x') + end;
}

const StoredFileCase kStoredFileCases[] = {
    {"LineBreakInsideAName",
     "Windows Registry Editor Version 5.00\r\n\r\n"
     "[HKEY_CURRENT_USER\\Software\\Vantel]\r\n"
     "\"ricorsione\"=dword:00000006\r\n"
     "\"a\rb\"=dword:00000001\r\n",
     0600,
     {},
     false,
     ""},
    {"JustUnderTheSizeLimit",
     justUnderTheSizeLimit(),
     0600,
     {},
     true,
     "\nThe settings file would pass its size limit of 1 MiB."},
    {"ReadOnly", programKeyFile(valueLines({.level = 6})), 0400, {.level = 6}, true, ""},
};

class StoredFileTest : public SettingsTest, public testing::WithParamInterface<StoredFileCase> {};

// A file the start cannot use is set aside and the close writes a new one; a file the close
// must not or cannot replace stays as it was, and the close says so.
TEST_P(StoredFileTest, CloseNeverLosesTheFile) {
    writeRegistryFile(GetParam().stored);
    ASSERT_EQ(::chmod(registryFile().c_str(), GetParam().mode), 0);
    testing::internal::CaptureStderr();
    startProgram();
    testing::internal::GetCapturedStderr();
    expectWindowShows(GetParam().shown);

    closeMainWindow(CloseWay::quitCommand);

    EXPECT_FALSE(TestSupport::IsShowing(*Form1));
    if (GetParam().closeFails) {
        const TestSupport::ErrorBox box{kLevelNotStored.title,
                                        kLevelNotStored.message + GetParam().why};
        EXPECT_EQ(TestSupport::TakeErrorBoxes(), std::vector{box});
        EXPECT_EQ(readRegistryFile(), GetParam().stored);
        EXPECT_FALSE(std::filesystem::exists(registryFile().string() + ".bak"));
    } else {
        EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
        EXPECT_EQ(readRegistryFile(), programKeyFile(valueLines({})));
        EXPECT_EQ(readFileAt(registryFile().string() + ".bak"), GetParam().stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Faulty, StoredFileTest, testing::ValuesIn(kStoredFileCases),
                         [](const testing::TestParamInfo<StoredFileCase>& info) {
                             return std::string(info.param.name);
                         });

class FailedCloseTest : public SettingsTest, public testing::WithParamInterface<CloseWay> {};

// A folder where the file should be: nothing can be read, so the defaults apply without a box;
// nothing can be written either, and the close reports it and goes on, destroying nothing.
TEST_P(FailedCloseTest, UnreadableFileGivesTheDefaultsAndIsLeftAlone) {
    const std::filesystem::path inside = registryFile() / "kept";
    std::filesystem::create_directories(registryFile());
    std::ofstream(inside) << "mine";
    startProgram();
    EXPECT_TRUE(TestSupport::TakeErrorBoxes().empty());
    expectWindowShows({});

    closeMainWindow(GetParam());

    EXPECT_EQ(TestSupport::TakeErrorBoxes(), std::vector{kLevelNotStored});
    EXPECT_FALSE(TestSupport::IsShowing(*Form1));
    EXPECT_EQ(readFileAt(inside), "mine");
}

// The settings folder is gone when the window closes (a plain file stands in its place, which
// stops root as well): the first write fails, the box names it, and the window still closes.
TEST_P(FailedCloseTest, UnwritableFolderAtTheCloseIsReportedAndTheWindowCloses) {
    startProgram();
    const std::filesystem::path folder = registryFile().parent_path();
    const std::filesystem::path movedAway = folder.string() + ".moved";
    std::filesystem::rename(folder, movedAway);
    std::ofstream(folder) << "not a folder";

    closeMainWindow(GetParam());

    EXPECT_EQ(TestSupport::TakeErrorBoxes(), std::vector{kLevelNotStored});
    EXPECT_FALSE(TestSupport::IsShowing(*Form1));
    EXPECT_EQ(readFileAt(folder), "not a folder");
    EXPECT_EQ(readFileAt(movedAway / "registry.reg"), programKeyFile(""));
}

INSTANTIATE_TEST_SUITE_P(EachWay, FailedCloseTest,
                         testing::Values(CloseWay::quitCommand, CloseWay::closeBox), closeWayName);

} // namespace
