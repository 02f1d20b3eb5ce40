#pragma once

#include "toolkit/win32/WindowsApi.h"

namespace toolkit::win32 {

// Registers the program's window class `name` with its procedure, once; the arrow cursor and
// the dialog face as its background.
void registerWindowClass(const wchar_t* name, WNDPROC procedure);

} // namespace toolkit::win32
