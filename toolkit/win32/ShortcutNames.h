#pragma once

#include <string>
#include <string_view>

namespace toolkit::win32 {

// A shortcut as a menu shows it to the user: the layout's "Ctrl+Shift+Z" with the modifier keys
// by their names in `language` ("Strg+Umschalt+Z" in German), as the program's help text names
// them.
std::string shortcutShown(std::string_view shortcut, std::string_view language);

} // namespace toolkit::win32
