#pragma once

#include <string>
#include <string_view>

namespace registry {

// Key paths below HKEY_CURRENT_USER, as every settings store takes them.
inline constexpr char kKeyPathSeparator = '\\';

// Backslash-separated names, none of them empty; the empty path is the root.
bool isValidKeyPath(std::string_view path);

// The path OpenKey means by `key`: one beginning with "\" is taken from the root, any other from
// the open key (at the root when none is open).
std::string absoluteKeyPath(const std::string& key, const std::string* openKeyPath);

} // namespace registry
