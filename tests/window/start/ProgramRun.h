#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// One whole run of a program: its arguments after the name, changes to the test's own
// environment (a variable mapped to nothing is removed), and what it printed and returned.
struct ProgramRun {
    int status = -1; // -1 when the program did not exit normally
    std::string output;
    std::string errors;
};

// `whileRunning` is given the program's process id once it is started, before its output is read.
// The program starts with `blockedSignals` blocked, so that one sent at once waits in it, as one
// that comes while it starts would.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::map<std::string, std::optional<std::string>>& environment,
                      const std::function<void(pid_t)>& whileRunning = {},
                      const std::vector<int>& blockedSignals = {});
