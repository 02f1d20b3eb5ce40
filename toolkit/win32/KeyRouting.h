#pragma once

#include "toolkit/win32/WindowsApi.h"

namespace toolkit::win32::keyRouting {

// A key pressed in one of the program's forms goes to the form first (FormPeer::handleKey);
// true when the form used it.
bool routeKey(const MSG& message);

} // namespace toolkit::win32::keyRouting
