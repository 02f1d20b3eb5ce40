#pragma once

#include "toolkit/registry/RegistryKey.h"
#include "toolkit/registry/RegistryValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

namespace registry {

// An open key of the Windows registry below the user's root (userRoot()), closed with the
// object. Its calls throw std::system_error when the registry refuses them, and
// std::invalid_argument for a name that is not UTF-8.
class KeyHandle {
public:
    // The key at `path` below the user's root, created with the keys above it when `create` says
    // so and it is missing; nothing when it is not there or cannot be opened.
    static std::optional<KeyHandle> open(const std::string& path, bool create);

    KeyHandle(KeyHandle&& other) noexcept;
    KeyHandle& operator=(KeyHandle&&) = delete;
    KeyHandle(const KeyHandle&) = delete;
    KeyHandle& operator=(const KeyHandle&) = delete;
    ~KeyHandle();

    // Every value the key holds now, with its type and its data bytes as the registry has them.
    RegistryKey values(const std::string& path) const;
    void set(const RegistryValue& value) const;
    // False when there was no such value.
    bool remove(std::string_view name) const;

private:
    explicit KeyHandle(HKEY key) : key_(key) {}

    HKEY key_;
};

} // namespace registry
