#include "RegistryFixture.h"
#include "toolkit/TRegistry.h"

#include <sys/stat.h>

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
