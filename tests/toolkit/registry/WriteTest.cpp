#include "RegistryFixture.h"
#include "toolkit/registry/TRegistry.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

using WriteTest = RegistryFixture;

constexpr std::string_view kEmptyProgramKey = "Windows Registry Editor Version 5.00\n"
                                              "\n"
                                              "[HKEY_CURRENT_USER\\Software\\Vantel]\n"
                                              "\n";

mode_t permissionBits(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST_F(WriteTest, FirstStartCreatesTheEmptyKeyAndTheCloseWritesTheValues) {
    {
        TRegistry load;
        ASSERT_TRUE(load.OpenKey(kProgramKey, true));
        EXPECT_FALSE(load.ValueExists("ricorsione"));
    }
    EXPECT_EQ(readFile(), kEmptyProgramKey);

    TRegistry save;
    ASSERT_TRUE(save.OpenKey(kProgramKey, true));
    save.WriteInteger("ricorsione", 4);
    save.WriteBool("evidenzia", true);
    save.WriteBool("uomorosso", false);
    save.WriteBool("ingrandito", false);
    save.WriteInteger("lineaVittoria", -2);

    EXPECT_EQ(readFile(), "Windows Registry Editor Version 5.00\n"
                          "\n"
                          "[HKEY_CURRENT_USER\\Software\\Vantel]\n"
                          "\"ricorsione\"=dword:00000004\n"
                          "\"evidenzia\"=dword:00000001\n"
                          "\"uomorosso\"=dword:00000000\n"
                          "\"ingrandito\"=dword:00000000\n"
                          "\"lineaVittoria\"=dword:fffffffe\n"
                          "\n");
    EXPECT_EQ(save.ReadInteger("lineaVittoria"), -2);
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

// Every form the file can hold, keys the program does not know, a listed parent after its child,
// a key without values: a write changes the one value, in its place, and keeps all the rest.
TEST_F(WriteTest, RewriteKeepsEverythingElseInPlace) {
    constexpr std::string_view kOtherProgram = "[HKEY_CURRENT_USER\\Software\\Other\\Program]\n"
                                               "@=\"default \\\"quoted\\\" C:\\\\path\"\n"
                                               "\"bytes\"=hex:00,ff,10\n"
                                               "\"empty\"=hex:\n"
                                               "\"expand\"=hex(2):25,00,00,00\n"
                                               "\"multi\"=hex(7):61,00,00,00,00,00\n"
                                               "\"qword\"=hex(b):01,02,03,04,05,06,07,08\n"
                                               "\"none\"=hex(0):\n"
                                               "\"big\"=hex(100000):01\n"
                                               "\"short dword\"=hex(4):01,02\n"
                                               "\n";
    constexpr std::string_view kLaterKeys = "[HKEY_CURRENT_USER\\Software]\n"
                                            "\n"
                                            "[HKEY_CURRENT_USER\\Empty]\n"
                                            "\n";
    const auto fileWith = [&](std::string_view programValues) {
        return std::string(kHeaderLines) + std::string(kOtherProgram) +
               std::string(kProgramKeyLine) + std::string(programValues) + "\n" +
               std::string(kLaterKeys);
    };
    writeFile(fileWith("\"lineaVittoria\"=dword:00000001\n"
                       "\"Ricorsione\"=\"abc\"\n"
                       "\"evidenzia\"=dword:00000000\n"));

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    registry.WriteInteger("ricorsione", 6);
    registry.WriteBool("uomorosso", true);

    EXPECT_EQ(readFile(), fileWith("\"lineaVittoria\"=dword:00000001\n"
                                   "\"Ricorsione\"=dword:00000006\n"
                                   "\"evidenzia\"=dword:00000000\n"
                                   "\"uomorosso\"=dword:00000001\n"));
}

// A comment anywhere in the program's key stays where it was: under the key line, between two
// values, after the last one, and in a later mention of the key, which the rewrite folds into
// the first; a value taken out leaves its neighbours' comments, and a new one follows the last
// value.
TEST_F(WriteTest, CommentsInTheProgramsKeyStayInPlace) {
    writeFile(std::string(kHeaderLines) + std::string(kProgramKeyLine) +
              "; under the key line\n"
              "\"ricorsione\"=dword:00000004\n"
              "  ; between two values\n"
              "\"dueGiocatori\"=dword:00000001\n"
              "; before the last value\n"
              "\"evidenzia\"=dword:00000000\n"
              "; after the last value\n"
              "\n" +
              std::string(kProgramKeyLine) +
              "; in a later mention\n"
              "\"lineaVittoria\"=dword:00000001\n"
              "\n");

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    registry.WriteInteger("ricorsione", 6);
    registry.DeleteValue("dueGiocatori");
    registry.WriteBool("uomorosso", true);

    EXPECT_EQ(readFile(), std::string(kHeaderLines) + std::string(kProgramKeyLine) +
                              "; under the key line\n"
                              "\"ricorsione\"=dword:00000006\n"
                              "  ; between two values\n"
                              "; before the last value\n"
                              "\"evidenzia\"=dword:00000000\n"
                              "\"lineaVittoria\"=dword:00000001\n"
                              "\"uomorosso\"=dword:00000001\n"
                              "; after the last value\n"
                              "\n"
                              "; in a later mention\n");
}

// A key of many values finds each by name as one of a few does, in any case spelling, also
// after a value before it was deleted, and keeps their order.
TEST_F(WriteTest, KeyOfManyValuesFindsEachByName) {
    constexpr int kValues = 40;
    std::string lines;
    for (int value = 0; value < kValues; ++value) {
        lines += "\"Value" + std::to_string(value) + "\"=dword:0000000" +
                 std::to_string(value % 8) + "\n";
    }
    writeFile(programKeyFile(lines));

    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
        EXPECT_TRUE(registry.DeleteValue("VALUE3"));
        registry.WriteInteger("value39", 9);
        registry.WriteInteger("Value40", 1);
    }

    TRegistry again;
    ASSERT_TRUE(again.OpenKey(kProgramKey, false));
    EXPECT_FALSE(again.ValueExists("Value3"));
    for (int value = 4; value < kValues - 1; ++value) {
        EXPECT_EQ(again.ReadInteger("value" + std::to_string(value)), value % 8) << value;
    }
    EXPECT_EQ(again.ReadInteger("VALUE39"), 9);
    const std::string written = readFile();
    EXPECT_LT(written.find("\"Value38\""), written.find("\"Value39\"=dword:00000009"));
    EXPECT_LT(written.find("\"Value39\""), written.find("\"Value40\"=dword:00000001"));
}

// The writes of one close hold the lock throughout, so the second starts from what the first left;
// but an editor that ignores the lock and changes the file between them loses nothing.
TEST_F(WriteTest, EditBetweenTwoWritesOfOneKeyIsKept) {
    writeFile(programKeyFile("\"ricorsione\"=dword:00000004\n"));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    registry.WriteInteger("ricorsione", 6);
    writeFile(programKeyFile("\"ricorsione\"=dword:00000006\n\"altro\"=dword:00000001\n"));

    registry.WriteInteger("evidenzia", 0);

    EXPECT_EQ(readFile(), programKeyFile("\"ricorsione\"=dword:00000006\n"
                                         "\"altro\"=dword:00000001\n"
                                         "\"evidenzia\"=dword:00000000\n"));
}

// Deleting takes out the one value and keeps the rest in place; a name that is not there, in
// any case spelling, changes nothing.
TEST_F(WriteTest, DeleteValueRemovesOnlyThatValue) {
    const auto fileWith = [](std::string_view programValues) {
        return std::string(kHeaderLines) + std::string(kProgramKeyLine) +
               std::string(programValues) + "\n";
    };
    writeFile(fileWith("\"ricorsione\"=dword:00000004\n"
                       "\"dueGiocatori\"=dword:00000001\n"
                       "\"evidenzia\"=dword:00000000\n"));

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    EXPECT_TRUE(registry.DeleteValue("DUEgiocatori"));
    EXPECT_FALSE(registry.ValueExists("dueGiocatori"));
    EXPECT_FALSE(registry.DeleteValue("dueGiocatori"));
    EXPECT_FALSE(registry.DeleteValue("other"));

    EXPECT_EQ(readFile(), fileWith("\"ricorsione\"=dword:00000004\n"
                                   "\"evidenzia\"=dword:00000000\n"));
}

TEST_F(WriteTest, CreatedFoldersAndFileArePrivateWhateverTheUmask) {
    setVariable("XDG_CONFIG_HOME", (root() / "made" / "here").string());
    const mode_t previousMask = ::umask(0);
    TRegistry registry;
    const bool opened = registry.OpenKey(kProgramKey, true);
    ::umask(previousMask);

    ASSERT_TRUE(opened);
    EXPECT_EQ(permissionBits(root() / "made"), 0700u);
    EXPECT_EQ(permissionBits(root() / "made" / "here"), 0700u);
    EXPECT_EQ(permissionBits(root() / "made" / "here" / "vantel"), 0700u);
    EXPECT_EQ(permissionBits(root() / "made" / "here" / "vantel" / "registry.reg"), 0600u);
}

TEST_F(WriteTest, SymlinkedFileIsWrittenThroughToItsTarget) {
    const auto target = root() / "elsewhere" / "settings.reg";
    writeFileAt(target, kEmptyProgramKey);
    std::filesystem::create_directories(folder());
    std::filesystem::create_symlink("../../elsewhere/settings.reg", file());

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    registry.WriteInteger("ricorsione", 2);

    EXPECT_TRUE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(readFileAt(target), programKeyFile("\"ricorsione\"=dword:00000002\n"));
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
}

struct LinkCase {
    const char* name;
    std::string link; // what registry.reg is: a symlink to this path below the test's root, or
                      // the file itself when empty
    mode_t targetMode;
};

void PrintTo(const LinkCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

const LinkCase kLinkCases[] = {
    {"PlainFile", "", 0644},
    {"LinkToDotfiles", "dotfiles/vantel.reg", 0644},
    {"LinkToGroupReadable", "dotfiles/vantel.reg", 0640},
};

class LinkTest : public RegistryFixture, public ::testing::WithParamInterface<LinkCase> {
protected:
    // Makes registry.reg as the case says and returns the file that holds the bytes.
    std::filesystem::path makeFile(std::string_view bytes) const {
        const std::filesystem::path target =
            GetParam().link.empty() ? file() : root() / GetParam().link;
        writeFileAt(target, bytes);
        if (!GetParam().link.empty()) {
            std::filesystem::create_directories(folder());
            std::filesystem::create_symlink(target, file());
        }
        EXPECT_EQ(::chmod(target.c_str(), GetParam().targetMode), 0);
        return target;
    }
};

// A rewrite keeps the permission bits the user gave the file, also through a symlink.
TEST_P(LinkTest, RewriteKeepsThePermissionBits) {
    const auto target = makeFile(kEmptyProgramKey);

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    registry.WriteInteger("ricorsione", 2);

    EXPECT_EQ(readFileAt(target), programKeyFile("\"ricorsione\"=dword:00000002\n"));
    EXPECT_EQ(permissionBits(target), GetParam().targetMode);
}

// An administrator's script, run as root, rewrites a user's file: it stays the user's, with its
// group and its permission bits.
TEST_P(LinkTest, RootsRewriteKeepsTheOwnerAndGroup) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make a file of another user";
    }
    constexpr uid_t kUser = 65534;
    constexpr gid_t kGroup = 65534;
    const auto target = makeFile(kEmptyProgramKey);
    ASSERT_EQ(::chown(target.c_str(), kUser, kGroup), 0);
    ASSERT_EQ(::chmod(target.c_str(), GetParam().targetMode), 0);

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    registry.WriteInteger("ricorsione", 2);

    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(readFileAt(target), programKeyFile("\"ricorsione\"=dword:00000002\n"));
    EXPECT_EQ(std::pair(info.st_uid, info.st_gid), std::pair(kUser, kGroup));
    EXPECT_EQ(info.st_mode & 07777, GetParam().targetMode);
}

// A damaged file is set aside only when it lies in the settings folder; a link's target elsewhere
// is not the program's to move, so it stays as it is and the defaults apply.
TEST_P(LinkTest, DamagedFileIsSetAsideOnlyInTheSettingsFolder) {
    const std::string damaged = "#!/bin/sh\n";
    const auto target = makeFile(damaged);
    const bool inSettingsFolder = GetParam().link.empty();

    ::testing::internal::CaptureStderr();
    TRegistry registry;
    const bool opened = registry.OpenKey(kProgramKey, true);
    ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(opened, inSettingsFolder);
    EXPECT_FALSE(registry.ValueExists("ricorsione"));
    if (inSettingsFolder) {
        EXPECT_EQ(registry.FileTrouble(), TRegistryFileTrouble{"registry.reg.bak"});
        EXPECT_EQ(readFileAt(folder() / "registry.reg.bak"), damaged);
        EXPECT_EQ(readFile(), kEmptyProgramKey);
    } else {
        EXPECT_EQ(registry.FileTrouble(), TRegistryFileTrouble{});
        EXPECT_EQ(readFileAt(target), damaged);
        EXPECT_EQ(permissionBits(target), GetParam().targetMode);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, LinkTest, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Writers killed before their rename left whole copies of the settings behind; the next writer
// removes those of this file, and nothing else.
TEST_F(WriteTest, LeftoverTemporaryFilesOfTheFileAreRemoved) {
    writeFile(kEmptyProgramKey);
    for (const char* leftover : {"registry.reg.tmp.a1B2c3", "registry.reg.tmp.ZZZZZZ"}) {
        writeFileAt(folder() / leftover, kEmptyProgramKey);
    }
    const std::vector<std::string> unrelated = {"other.reg.tmp.a1B2c3", "registry.reg.tmp.a1B2c",
                                                "registry.reg.tmp.a1B2c3d",
                                                "registry.reg.tmp.a1-2c3"};
    for (const std::string& name : unrelated) {
        writeFileAt(folder() / name, "mine");
    }

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kProgramKey, true));
    registry.WriteInteger("ricorsione", 2);

    std::vector<std::string> expected = unrelated;
    expected.insert(expected.end(), {"registry.reg", "registry.reg.lock"});
    std::ranges::sort(expected);
    EXPECT_EQ(folderEntries(), expected);
}

struct PathCase {
    const char* name;
    std::optional<std::string> configHome; // relative to the test's root when not empty
    std::optional<std::string> home;
    std::optional<std::string> expectedFile;
};

void PrintTo(const PathCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

const PathCase kPathCases[] = {
    {"ConfigHome", "xdg", "home", "xdg/vantel/registry.reg"},
    {"EmptyConfigHome", "", "home", "home/.config/vantel/registry.reg"},
    {"RelativeConfigHome", "relative", "home", "home/.config/vantel/registry.reg"},
    {"NoConfigHome", std::nullopt, "home", "home/.config/vantel/registry.reg"},
    {"Neither", std::nullopt, std::nullopt, std::nullopt},
    {"RelativeAndEmptyHome", "relative", "", std::nullopt},
};

class PathTest : public RegistryFixture, public ::testing::WithParamInterface<PathCase> {
protected:
    std::optional<std::string> absoluteUnderRoot(const std::optional<std::string>& folder) const {
        if (!folder || folder->empty() || *folder == "relative") {
            return folder;
        }
        return (root() / *folder).string();
    }
};

TEST_P(PathTest, FileLiesWhereTheEnvironmentSays) {
    setVariable("XDG_CONFIG_HOME", absoluteUnderRoot(GetParam().configHome));
    setVariable("HOME", absoluteUnderRoot(GetParam().home));

    TRegistry registry;
    const bool opened = registry.OpenKey(kProgramKey, true);

    EXPECT_EQ(opened, GetParam().expectedFile.has_value());
    if (GetParam().expectedFile) {
        EXPECT_EQ(readFileAt(root() / *GetParam().expectedFile), kEmptyProgramKey);
    }
    EXPECT_FALSE(std::filesystem::exists("relative"));
}

INSTANTIATE_TEST_SUITE_P(Environments, PathTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
