/*
 * Isolates each test by redirecting the environment to a temporary folder. Set-up saves both
 * variables before changing one, and HOME is saved too because a test may change it. Tear-down
 * restores them, then makes the tree removable and deletes it.
 */
#include "RegistryFixture.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

namespace {

constexpr const char* kConfigHomeVariable = "XDG_CONFIG_HOME";
constexpr const char* kHomeVariable = "HOME";

// Keeps an unset variable apart from an empty one, and copies the text because a later setenv may
// invalidate the pointer.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

// Tests take permissions away; give them back so that the folder can be removed.
void makeRemovable(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, ignored);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored)) {
        // Changing permissions follows symlinks, so links are skipped to leave their targets
        // alone. A folder gets its permissions back before the increment tries to enter it.
        if (!entry->is_symlink()) {
            std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
}

} // namespace

void RegistryFixture::SetUp() {
    savedConfigHome_ = variable(kConfigHomeVariable);
    savedHome_ = variable(kHomeVariable);
    std::string pattern = (std::filesystem::temp_directory_path() / "registry-test-XXXXXX");
    // mkdtemp replaces the six X characters in the string itself, so the path is taken from it
    // only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    setVariable(kConfigHomeVariable, configHome().string());
}

void RegistryFixture::TearDown() {
    setVariable(kConfigHomeVariable, savedConfigHome_);
    setVariable(kHomeVariable, savedHome_);
    makeRemovable(root_);
    std::filesystem::remove_all(root_);
}

std::vector<std::string> RegistryFixture::folderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no specified order; sorting lets tests compare with a fixed list.
    std::ranges::sort(names);
    return names;
}

void RegistryFixture::setVariable(const char* name, const std::optional<std::string>& value) {
    if (value) {
        ::setenv(name, value->c_str(), 1);
    } else {
        ::unsetenv(name);
    }
}
