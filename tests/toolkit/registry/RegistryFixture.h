#pragma once

#include "tests/support/FileBytes.h"
#include "tests/support/RegistryText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's key, as the settings store opens it.
inline constexpr const char* kProgramKey = "\\Software\\Vantel";

// Every test gets XDG_CONFIG_HOME pointed at a fresh temporary folder, so the registry file is
// the fixture: write its bytes, run the code, read its bytes.
class RegistryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path configHome() const { return root_ / "config"; }
    std::filesystem::path folder() const { return configHome() / "vantel"; }
    std::filesystem::path file() const { return folder() / "registry.reg"; }

    void writeFile(std::string_view bytes) const { writeFileAt(file(), bytes); }
    std::string readFile() const { return readFileAt(file()); }
    std::vector<std::string> folderEntries() const;

    static void setVariable(const char* name, const std::optional<std::string>& value);

private:
    std::filesystem::path root_;
    std::optional<std::string> savedConfigHome_;
    std::optional<std::string> savedHome_;
};
