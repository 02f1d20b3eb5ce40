#include "SettingsHome.h"
#include "toolkit/registry/win32/UserRoot.h"
#include "toolkit/registry/win32/WideText.h"

#include <stdexcept>
#include <windows.h>

namespace {

constexpr char kTestsKey[] = "Software\\VantelTests";

// One key per test program and test, so that programs running at once never share one.
std::string freshRoot() {
    static unsigned count = 0;
    return std::string(kTestsKey) + "\\" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(++count);
}

} // namespace

SettingsHome::SettingsHome() : folder_(freshRoot()) {
    registry::setUserRoot(folder_.string());
}

SettingsHome::~SettingsHome() {
    registry::setUserRoot("");
    RegDeleteTreeW(HKEY_CURRENT_USER, registry::wideText(folder_.string()).c_str());
}

std::filesystem::path SettingsHome::registryFile() const {
    throw std::logic_error("The settings are in the registry here, not in a file");
}
