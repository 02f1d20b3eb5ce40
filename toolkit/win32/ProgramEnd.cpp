#include "toolkit/win32/ProgramEnd.h"

#include "toolkit/win32/WindowsApi.h"

#include <cstdio>
#include <iostream>

namespace toolkit::win32::programEnd {
namespace {

Ending& recorder() {
    static Ending installed;
    return installed;
}

} // namespace

// Without unwinding: the end may come inside a handler that is still running, whose frames must
// not run on. The settings are in the registry already.
void end(int status) {
    if (recorder()) {
        recorder()(status);
        return;
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    ExitProcess(static_cast<UINT>(status));
}

void setRecorder(Ending recorder) {
    programEnd::recorder() = std::move(recorder);
}

} // namespace toolkit::win32::programEnd
