#pragma once

#include "toolkit/core/TKeys.h"
#include "toolkit/win32/WindowsApi.h"

#include <string>

// Input as the user gives it, made by the tests: the messages Windows would queue for a key or a
// click, dispatched the way the message loop dispatches them.
namespace toolkit::win32::syntheticInput {

struct Key {
    WORD code = 0;
    TShiftState shift = 0;
};

// "F2", "Alt+3", "Ctrl+Shift+Z", "Return", "Escape", "Space", "Tab", a letter or a digit, a
// keypad digit ("Num+4"); an unknown key is std::invalid_argument.
Key parseKey(const std::string& key);
// The key goes down and up again in the focused control of `form`, or in the form when none
// has the focus, with its modifiers held.
void pressKey(HWND form, Key key);
// A left click in the middle of the window, which only a control shown and enabled feels.
void click(HWND window);
// The key that Alt presses with the "&" in `caption`, or 0.
WORD mnemonicKey(const std::string& caption);

} // namespace toolkit::win32::syntheticInput
