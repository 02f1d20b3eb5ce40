/*
 * Reads and changes the values of one open registry key through the wide Windows calls, with names
 * converted from and to UTF-8 at each call. A key comes from open(), which places the path below
 * the user's root, and the handle then stays with one object until its destructor closes it.
 * Failed calls pass through check(), except where a status is an ordinary answer, such as the end
 * of the values.
 */
#include "toolkit/registry/win32/KeyHandle.h"

#include "toolkit/registry/win32/UserRoot.h"
#include "toolkit/registry/win32/WideText.h"

#include <system_error>
#include <utility>
#include <vector>

namespace registry {

namespace {

constexpr REGSAM kAccess = KEY_QUERY_VALUE | KEY_SET_VALUE;

// The registry calls return their error code directly, so it is taken from `status` and not from
// GetLastError().
void check(LSTATUS status, const char* what) {
    if (status != ERROR_SUCCESS) {
        throw std::system_error(static_cast<int>(status), std::system_category(), what);
    }
}

LSTATUS openedKey(const std::wstring& path, bool create, HKEY& key) {
    if (create) {
        return RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                               kAccess, nullptr, &key, nullptr);
    }
    return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, kAccess, &key);
}

// Room for the longest name and the largest data the key holds, and their terminators.
struct ValueBuffers {
    std::vector<wchar_t> name;
    std::vector<BYTE> data;
};

ValueBuffers buffersFor(HKEY key) {
    DWORD longestName = 0;
    DWORD largestData = 0;
    check(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           &longestName, &largestData, nullptr, nullptr),
          "query a settings key");
    // The query counts names in UTF-16 units without the terminator: a longest name of 7 needs 8
    // elements.
    return {std::vector<wchar_t>(longestName + 1), std::vector<BYTE>(largestData + 1)};
}

} // namespace

std::optional<KeyHandle> KeyHandle::open(const std::string& path, bool create) {
    HKEY key = nullptr;
    // Every refusal by the registry becomes an empty result, but a path that is not UTF-8 still
    // throws from wideText.
    if (openedKey(wideText(pathBelowCurrentUser(path)), create, key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return KeyHandle(key);
}

KeyHandle::KeyHandle(KeyHandle&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}

KeyHandle::~KeyHandle() {
    if (key_ != nullptr) {
        RegCloseKey(key_);
    }
}

// A value that grows while the key is read makes the buffers grow and is read again.
RegistryKey KeyHandle::values(const std::string& path) const {
    RegistryKey values(path);
    ValueBuffers buffers = buffersFor(key_);
    for (DWORD index = 0;;) {
        // Both sizes go in as capacity and come back as the length used, so they are set anew for
        // each call.
        auto nameLength = static_cast<DWORD>(buffers.name.size());
        auto dataSize = static_cast<DWORD>(buffers.data.size());
        DWORD type = REG_NONE;
        const LSTATUS status = RegEnumValueW(key_, index, buffers.name.data(), &nameLength, nullptr,
                                             &type, buffers.data.data(), &dataSize);
        if (status == ERROR_NO_MORE_ITEMS) {
            return values;
        }
        if (status == ERROR_MORE_DATA) {
            // The index stays where it is, so the value that did not fit is read again and none is
            // skipped.
            buffers = buffersFor(key_);
            continue;
        }
        check(status, "read a settings value");
        values.setValue(
            {utf8Text({buffers.name.data(), nameLength}), type,
             std::vector<std::uint8_t>(buffers.data.begin(), buffers.data.begin() + dataSize)});
        ++index;
    }
}

void KeyHandle::set(const RegistryValue& value) const {
    check(RegSetValueExW(key_, wideText(value.name).c_str(), 0, value.type, value.data.data(),
                         static_cast<DWORD>(value.data.size())),
          "store a settings value");
}

bool KeyHandle::remove(std::string_view name) const {
    const LSTATUS status = RegDeleteValueW(key_, wideText(name).c_str());
    // A missing value is an answer for the caller, not an error; other failures throw.
    if (status == ERROR_FILE_NOT_FOUND) {
        return false;
    }
    check(status, "remove a settings value");
    return true;
}

} // namespace registry
