#include "toolkit/win32/MessageLoop.h"

namespace toolkit::win32::messageLoop {
namespace {

KeyFilter& keyFilter() {
    static KeyFilter filter;
    return filter;
}

bool isKey(const MSG& message) {
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

} // namespace

void dispatch(const MSG& message) {
    if (isKey(message) && keyFilter() && keyFilter()(message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void setKeyFilter(KeyFilter filter) {
    keyFilter() = std::move(filter);
}

// PeekMessage hands out WM_PAINT once the queue is empty and a window needs painting, so the
// pending frame is drawn before this returns.
void dispatchWaiting() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        dispatch(message);
    }
}

void waitAndDispatch() {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    dispatchWaiting();
}

} // namespace toolkit::win32::messageLoop
