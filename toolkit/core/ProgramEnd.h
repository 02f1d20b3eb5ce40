#pragma once

#include <functional>

// How the program ends when a request from outside asks it to: at once, from wherever it is,
// its work done. Tests put a recorder in its place.
namespace toolkit::programEnd {

using Ending = std::function<void(int status)>;

// Ends the process with the status, without unwinding, or calls the recorder and returns.
void end(int status);
// An empty recorder puts back the real end.
void setRecorder(Ending recorder);

} // namespace toolkit::programEnd
