#pragma once

#include "toolkit/layout/FormSpecs.h"

#include <optional>
#include <string_view>

namespace toolkit::layout {

// A menu item's shortcut as layouts write it: modifiers "Ctrl", "Shift", "Alt" joined by "+"
// before one key: a letter, a digit, F1 to F24, or Esc, Tab, Backspace, Return, Enter, Ins,
// Del, Home, End, PgUp, PgDown, Left, Up, Right, Down or Space (any case). Nothing for a text
// that is none of these.
std::optional<Shortcut> parseShortcut(std::string_view text);

} // namespace toolkit::layout
