#pragma once

#include "toolkit/win32/WindowsApi.h"

#include <functional>

namespace toolkit::win32::messageLoop {

// Sees each key message before it is translated and dispatched (the forms' own key routing);
// true when the key was used.
using KeyFilter = std::function<bool(const MSG& message)>;
void setKeyFilter(KeyFilter filter);

// One message, through the key filter as the loop takes it.
void dispatch(const MSG& message);

// Everything waiting, painting included.
void dispatchWaiting();
// Waits until a message comes, then dispatches everything waiting.
void waitAndDispatch();

} // namespace toolkit::win32::messageLoop
