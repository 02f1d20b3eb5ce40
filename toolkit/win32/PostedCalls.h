#pragma once

#include "toolkit/win32/WindowsApi.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace toolkit::win32 {

// Calls handed to the window's thread from any thread: a locked queue, and a message posted to
// a hidden message-only window of that thread, which runs the calls waiting when the message is
// dispatched, in the order they came.
class PostedCalls {
public:
    PostedCalls();
    ~PostedCalls();
    PostedCalls(const PostedCalls&) = delete;
    PostedCalls& operator=(const PostedCalls&) = delete;

    void post(std::function<void()> call);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void runWaiting();
    std::optional<std::function<void()>> next();
    // Called with the lock held.
    void postMessage();

    HWND window_ = nullptr;
    std::mutex mutex_;
    std::deque<std::function<void()>> waiting_;
    // One message in the queue at a time is enough to run everything that waits.
    bool messagePosted_ = false;
};

} // namespace toolkit::win32
