/*
 * Gives a test its own registry key, named after its suite and test, moves the store there with
 * registry::setUserRoot and deletes the key again afterwards. The helpers build their paths from
 * root_, which SetUp fills in, so they must not be called before it. They use the Win32 calls
 * directly, so what they see does not depend on the store's own reading and writing.
 */
#include "WinRegistryFixture.h"

#include "toolkit/registry/win32/UserRoot.h"

namespace {

constexpr const char* kTestsKey = "Software\\Vantel Tests\\";

std::wstring wide(const std::string& text) {
    return {text.begin(), text.end()}; // the fixture's names are ASCII
}

// Gives nullptr on failure, a missing key included; otherwise the caller owns the handle and must
// close it. Creating also makes missing keys along the path, and opens a key that is already
// there.
HKEY openedKey(const std::wstring& path, bool create) {
    HKEY key = nullptr;
    const LSTATUS status = create
                               ? RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                                 KEY_ALL_ACCESS, nullptr, &key, nullptr)
                               : RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

} // namespace

// Low byte first, as the registry holds a REG_DWORD: 0x01020304 becomes 04 03 02 01.
RawValue dword(std::uint32_t number) {
    return {REG_DWORD,
            {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
             static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)}};
}

void WinRegistryFixture::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::string(kTestsKey) + test->test_suite_name() + "." + test->name();
    // A run that was cut short may have left its key behind. Usually there is nothing to delete,
    // so the result is not looked at.
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(root_).c_str());
    HKEY root = openedKey(wide(root_), true); // as HKEY_CURRENT_USER, always there
    ASSERT_NE(root, nullptr);
    RegCloseKey(root);
    // ASSERT_NE returns on failure, so the store is moved only to a key that exists.
    registry::setUserRoot(root_);
}

void WinRegistryFixture::TearDown() {
    registry::setUserRoot({});
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(root_).c_str());
}

std::wstring WinRegistryFixture::below(const std::string& keyPath) const {
    return wide(keyPath.empty() ? root_ : root_ + "\\" + keyPath);
}

std::optional<RawValue> WinRegistryFixture::rawValue(const std::string& keyPath,
                                                     const std::string& name) const {
    HKEY key = openedKey(below(keyPath), false);
    if (key == nullptr) {
        return std::nullopt;
    }
    RawValue value;
    DWORD size = 0;
    const std::wstring wideName = wide(name);
    // Without a buffer the call gives just the type and the size in bytes; the second call then
    // fetches the data.
    LSTATUS status = RegQueryValueExW(key, wideName.c_str(), nullptr, &value.type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.data.resize(size);
        status =
            RegQueryValueExW(key, wideName.c_str(), nullptr, &value.type, value.data.data(), &size);
    }
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? std::optional(value) : std::nullopt;
}

void WinRegistryFixture::putRaw(const std::string& keyPath, const std::string& name,
                                const RawValue& value) const {
    HKEY key = openedKey(below(keyPath), true);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(RegSetValueExW(key, wide(name).c_str(), 0, value.type, value.data.data(),
                             static_cast<DWORD>(value.data.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

bool WinRegistryFixture::keyExists(const std::string& keyPath) const {
    HKEY key = openedKey(below(keyPath), false);
    if (key != nullptr) {
        RegCloseKey(key);
    }
    return key != nullptr;
}
