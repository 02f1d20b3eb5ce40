#pragma once

#include "toolkit/core/TScreen.h"
#include "toolkit/win32/WindowsApi.h"

namespace toolkit::win32::cursor {

// The cursor of the whole application: crHourGlass shows Windows' wait cursor over every window
// of the program, crDefault each window's own.
void set(TCursor cursor);

TCursor current();

// For WM_SETCURSOR in the program's own windows, which Windows' controls pass on to them first:
// true when the application's cursor was set.
bool showOwn();

} // namespace toolkit::win32::cursor
