#pragma once

#include <string>
#include <sys/types.h>

// A program started with no arguments and its output discarded; it is stopped (SIGTERM, then
// waited for) when this object goes.
class ChildProcess {
public:
    explicit ChildProcess(const std::string& program);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // False once the program has ended by itself.
    bool running();

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};
