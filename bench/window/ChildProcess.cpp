/*
 * Forks and executes a program, then follows it through its pid. running() polls without blocking
 * and records the end, which the destructor checks before it signals and waits.
 */
#include "ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void becomeProgram(const std::string& program) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
    }
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(EXIT_FAILURE);
}

} // namespace

ChildProcess::ChildProcess(const std::string& program) {
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("cannot start " + program);
    }
    if (pid_ == 0) {
        becomeProgram(program);
    }
}

ChildProcess::~ChildProcess() {
    if (!ended_) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

bool ChildProcess::running() {
    // The pid comes back once, when the child is reaped; ended_ then keeps that pid, which the
    // system may reuse, from being signalled or waited for again.
    if (!ended_ && waitpid(pid_, nullptr, WNOHANG) == pid_) {
        ended_ = true;
    }
    return !ended_;
}
