/*
 * Checks key paths and resolves them against the open key by plain string operations, without
 * looking whether a key exists.
 */
#include "toolkit/registry/KeyPath.h"

namespace registry {

bool isValidKeyPath(std::string_view path) {
    if (path.empty()) {
        return true;
    }
    // Refuses "\A", "A\" and "A\\B", and a line break, which would split the key's line in a
    // registry file.
    return path.front() != kKeyPathSeparator && path.back() != kKeyPathSeparator &&
           path.find("\\\\") == std::string_view::npos &&
           path.find_first_of("\r\n") == std::string_view::npos;
}

std::string absoluteKeyPath(const std::string& key, const std::string* openKeyPath) {
    if (key.starts_with(kKeyPathSeparator)) {
        return key.substr(1);
    }
    if (openKeyPath == nullptr || openKeyPath->empty()) {
        return key;
    }
    return *openKeyPath + kKeyPathSeparator + key;
}

} // namespace registry
