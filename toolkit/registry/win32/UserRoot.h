#pragma once

#include <string>

namespace registry {

// The key that stands for HKEY_CURRENT_USER: the user's own, unless a test moves it below a key
// of its own, so that tests running at once each have a registry, and a settings lock, to
// themselves (as each has a settings folder of its own on other systems). The path lies below
// HKEY_CURRENT_USER, "\"-separated; empty for HKEY_CURRENT_USER itself. The program never moves
// it.
const std::string& userRoot();
void setUserRoot(std::string path);

// Where a key path below the user's root lies below HKEY_CURRENT_USER.
std::string pathBelowCurrentUser(const std::string& keyPath);

// The name of the named mutex that is the settings' lock: one per user session, and one per
// root that a test gives.
std::wstring settingsMutexName();

} // namespace registry
