#include "toolkit/win32/ShortcutNames.h"

#include <array>

namespace toolkit::win32 {
namespace {

struct KeyName {
    std::string_view language;
    std::string_view key;
    std::string_view name;
};

// Where a language names a modifier key otherwise than English does.
constexpr std::array kKeyNames{
    KeyName{"de", "Ctrl", "Strg"},    KeyName{"de", "Shift", "Umschalt"},
    KeyName{"es", "Ctrl", "Control"}, KeyName{"es", "Shift", "May\xC3\xBAsculas"},
    KeyName{"fr", "Shift", "Maj"},
};

std::string_view nameOf(std::string_view key, std::string_view language) {
    for (const KeyName& named : kKeyNames) {
        if (named.language == language && named.key == key) {
            return named.name;
        }
    }
    return key;
}

} // namespace

// Every part before the last "+" is a modifier; the key itself keeps its name ("F2", "Z").
std::string shortcutShown(std::string_view shortcut, std::string_view language) {
    std::string shown;
    for (std::size_t plus = shortcut.find('+'); plus != std::string_view::npos && plus > 0;
         plus = shortcut.find('+')) {
        shown += nameOf(shortcut.substr(0, plus), language);
        shown += '+';
        shortcut.remove_prefix(plus + 1);
    }
    return shown + std::string(shortcut);
}

} // namespace toolkit::win32
