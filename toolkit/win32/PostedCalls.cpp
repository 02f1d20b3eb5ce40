#include "toolkit/win32/PostedCalls.h"

#include "toolkit/win32/WindowClass.h"

#include <optional>
#include <stdexcept>

namespace toolkit::win32 {
namespace {

constexpr UINT kRunPostedCalls = WM_APP + 1;
constexpr wchar_t kClassName[] = L"VantelPostedCalls";

} // namespace

PostedCalls::PostedCalls() {
    registerWindowClass(kClassName, procedure);
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!window_) {
        throw std::runtime_error("The window for posted calls cannot be created");
    }
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

PostedCalls::~PostedCalls() {
    DestroyWindow(window_);
}

void PostedCalls::post(std::function<void()> call) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(call));
    postMessage();
}

// One call at a time, outside the lock, so that a call may post again; while calls wait, a
// message stays posted, so that a pump nested in a call runs them in their order too.
void PostedCalls::runWaiting() {
    {
        const std::lock_guard lock(mutex_);
        messagePosted_ = false;
    }
    while (std::optional<std::function<void()>> call = next()) {
        (*call)();
    }
}

std::optional<std::function<void()>> PostedCalls::next() {
    const std::lock_guard lock(mutex_);
    if (waiting_.empty()) {
        return std::nullopt;
    }
    std::function<void()> call = std::move(waiting_.front());
    waiting_.pop_front();
    if (!waiting_.empty()) {
        postMessage();
    }
    return call;
}

void PostedCalls::postMessage() {
    if (!messagePosted_) {
        messagePosted_ = PostMessageW(window_, kRunPostedCalls, 0, 0) != 0;
    }
}

LRESULT CALLBACK PostedCalls::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* calls = reinterpret_cast<PostedCalls*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == kRunPostedCalls && calls) {
        calls->runWaiting();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace toolkit::win32
