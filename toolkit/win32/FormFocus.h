#pragma once

#include "toolkit/win32/WindowsApi.h"

// The focus within a form, kept while the form is inactive: Windows has one focus for the
// whole thread, which a form takes back when it is activated.
namespace toolkit::win32::formFocus {

// Gives `control` the focus within its form: at once while the form is active, otherwise when
// it next is.
void give(HWND control);
// The control that has, or will have, the focus of `form`; null when none.
HWND of(HWND form);

} // namespace toolkit::win32::formFocus
