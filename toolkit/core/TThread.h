#pragma once

#include <functional>

// What the window's thread offers other threads: a call handed to it to run there. Nothing
// else of the toolkit may be used off that thread.
class TThread {
public:
    using TThreadMethod = std::function<void()>;

    // Queues `method` for the window's thread and returns at once; callable from any thread.
    // The method runs where that thread dispatches messages (Application->Run, a modal form's
    // loop, ProcessMessages), after the calls queued before it from the same thread. An
    // exception that leaves it is shown in the error box and goes no further. Between
    // Application->Initialize and the end of Run; a call still waiting when Run ends never runs.
    static void Queue(TThreadMethod method);
};
