#include "WinRegistryFixture.h"
#include "toolkit/registry/TRegistry.h"

namespace {

struct PathCase {
    const char* name;
    const char* first; // opened before, with canCreate; nothing for none
    const char* key;
    bool canCreate;
    const char* opened; // the key below the root that is then open; nothing when none is
};

void PrintTo(const PathCase& pathCase, std::ostream* out) {
    *out << pathCase.name;
}

// A path beginning with "\" is taken from the root, any other from the open key; only canCreate
// creates, with the keys above; empty names open nothing.
const PathCase kPathCases[] = {
    {"FromTheRoot", nullptr, "\\Software\\Vantel", true, "Software\\Vantel"},
    {"RelativeWithNoneOpen", nullptr, "Software\\Vantel", true, "Software\\Vantel"},
    {"BelowTheOpenKey", "\\Software\\Vantel", "Statistiche", true, "Software\\Vantel\\Statistiche"},
    {"FromTheRootWithOneOpen", "\\Software\\Vantel", "\\Software\\Other", true, "Software\\Other"},
    {"MissingNotCreated", nullptr, "\\Software\\Vantel", false, nullptr},
    {"InOtherLetterCase", "\\Software\\Vantel", "\\SOFTWARE\\vantel", false, "Software\\Vantel"},
    {"TheRootItself", nullptr, "\\", false, ""},
    {"EmptyName", nullptr, "\\Software\\\\Vantel", true, nullptr},
    {"TrailingSeparator", nullptr, "\\Software\\Vantel\\", true, nullptr},
};

class PathTest : public WinRegistryFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTest, OpensTheKeyThePathNames) {
    const PathCase& pathCase = GetParam();
    TRegistry registry;
    if (pathCase.first) {
        ASSERT_TRUE(registry.OpenKey(pathCase.first, true));
    }
    const bool opened = registry.OpenKey(pathCase.key, pathCase.canCreate);

    EXPECT_EQ(opened, pathCase.opened != nullptr);
    if (opened) {
        EXPECT_TRUE(keyExists(pathCase.opened));
        registry.WriteInteger("scritto", 1);
        EXPECT_EQ(rawValue(pathCase.opened, "scritto"), dword(1));
    } else {
        EXPECT_FALSE(registry.ValueExists("scritto"));
        EXPECT_FALSE(keyExists("Software\\Vantel"));
    }
    EXPECT_FALSE(registry.FileTrouble().has_value());
}

INSTANTIATE_TEST_SUITE_P(Paths, PathTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
