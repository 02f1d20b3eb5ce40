#include "toolkit/core/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace toolkit::programEnd {
namespace {

Ending& recorder() {
    static Ending installed;
    return installed;
}

} // namespace

// Without unwinding: the end may come inside a handler that is still running, whose frames and
// the window system under them must not run on. The settings are stored already.
void end(int status) {
    if (recorder()) {
        recorder()(status);
        return;
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

void setRecorder(Ending recorder) {
    programEnd::recorder() = std::move(recorder);
}

} // namespace toolkit::programEnd
