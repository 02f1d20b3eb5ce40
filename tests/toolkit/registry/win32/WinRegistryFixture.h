#pragma once

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

// The program's key, as the settings store opens it.
inline constexpr const char* kProgramKey = "\\Software\\Vantel";
inline constexpr const char* kProgramKeyPath = "Software\\Vantel";

// A value as the registry itself holds it.
struct RawValue {
    DWORD type = REG_NONE;
    std::vector<std::uint8_t> data;
    bool operator==(const RawValue&) const = default;
};

RawValue dword(std::uint32_t number);

// Every test gets a registry of its own: the store's HKEY_CURRENT_USER moved to a fresh key below
// HKCU\Software\Vantel Tests, with a settings mutex of its own, so that tests running at once
// never meet and the user's own settings stay untouched. The fixture reads and writes that
// registry with the plain Win32 calls, key paths below the moved root.
class WinRegistryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::optional<RawValue> rawValue(const std::string& keyPath, const std::string& name) const;
    void putRaw(const std::string& keyPath, const std::string& name, const RawValue& value) const;
    bool keyExists(const std::string& keyPath) const;

private:
    std::wstring below(const std::string& keyPath) const;

    std::string root_;
};
