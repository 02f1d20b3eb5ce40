#pragma once

#include <functional>

// How the program ends when a signal asks it to: at once, from wherever it is, its work done.
// Tests put a recorder in its place.
namespace toolkit::qt::programEnd {

using Ending = std::function<void(int status)>;

// Ends the process with the status, or calls the recorder and returns.
void end(int status);
// An empty recorder puts back the real end.
void setRecorder(Ending recorder);

} // namespace toolkit::qt::programEnd
