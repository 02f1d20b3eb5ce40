/*
 * Keeps the path that stands for the user's root and derives from it both key paths and the mutex
 * name, so moving the root moves the two together.
 */
#include "toolkit/registry/win32/UserRoot.h"

#include "toolkit/registry/KeyPath.h"
#include "toolkit/registry/win32/WideText.h"

#include <algorithm>
#include <utility>

namespace registry {

namespace {

constexpr const wchar_t* kMutexName = L"Local\\Vantel.Settings";
// A mutex's name holds no backslash after its namespace.
constexpr wchar_t kRootSeparatorInName = L'/';

std::string& root() {
    static std::string path;
    return path;
}

} // namespace

const std::string& userRoot() {
    return root();
}

void setUserRoot(std::string path) {
    root() = std::move(path);
}

std::string pathBelowCurrentUser(const std::string& keyPath) {
    if (root().empty() || keyPath.empty()) {
        // With either part empty no separator is added: root "A" and key "B" give "A\B", root "A"
        // alone gives "A".
        return root().empty() ? keyPath : root();
    }
    return root() + kKeyPathSeparator + keyPath;
}

std::wstring settingsMutexName() {
    if (root().empty()) {
        return kMutexName;
    }
    std::wstring rootName = wideText(root());
    // A root of "Tests\One" ends the mutex name in ":Tests/One".
    std::ranges::replace(rootName, static_cast<wchar_t>(kKeyPathSeparator), kRootSeparatorInName);
    return std::wstring(kMutexName) + L":" + rootName;
}

} // namespace registry
