#pragma once

#include <functional>

namespace toolkit::win32::programEnd {

// Ends the process at once with the status (ExitProcess), without unwinding; while a recorder is
// installed (tests), only tells it.
void end(int status);

using Ending = std::function<void(int status)>;
void setRecorder(Ending recorder);

} // namespace toolkit::win32::programEnd
