#pragma once

#include <functional>
#include <sys/types.h>

// Runs a function in a forked copy of the test process; its result is the child's exit status.
// The child ends with _exit, so the parent's test state is never run down twice; the object
// waits for a child still running when it goes.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& body);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool hasEnded();
    // The exit status, or -1 when the child did not exit normally.
    int wait();

private:
    pid_t pid_ = -1;
    int status_ = -1;
};
