#include "PictureWindow.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kClassName[] = L"VantelTestPicture";
// An object id of the test's own, sent after the events to wait for: events arrive in order.
constexpr LONG kEndOfEvents = 1;
constexpr DWORD kLongestWaitMs = 5000;

LRESULT CALLBACK pictureProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* table = reinterpret_cast<toolkit::win32::accessible::AccessibleTable*>(
        GetWindowLongPtrW(window, GWLP_USERDATA));
    if (table) {
        if (const auto answer = table->handleMessage(message, wParam, lParam)) {
            return *answer;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClass() {
    static const ATOM atom = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = pictureProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        return RegisterClassW(&windowClass);
    }();
    static_cast<void>(atom);
}

void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
}

} // namespace

// Under Wine without a window manager, hiding or destroying a shown window waits two seconds
// for the manager's answer; the end of the process takes the window at once. So the process
// keeps one window, and each picture gives it a table of its own.
HWND PictureWindow::windowAt(const RECT& box) {
    static const HWND window = [&box] {
        registerClass();
        return CreateWindowExW(0, kClassName, L"Picture", WS_POPUP | WS_VISIBLE, box.left, box.top,
                               box.right - box.left, box.bottom - box.top, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }();
    return window;
}

PictureWindow::PictureWindow(const RECT& box) : window_(windowAt(box)) {
    if (window_) {
        table_ = std::make_unique<toolkit::win32::accessible::AccessibleTable>(window_);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(table_.get()));
        pumpMessages();
    }
}

PictureWindow::~PictureWindow() {
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    }
}

void PictureWindow::repaint() const {
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
}

EventListener* EventListener::listening_ = nullptr;

EventListener::EventListener(HWND window)
    : window_(window),
      hook_(SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, hear,
                            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT)) {
    listening_ = this;
}

EventListener::~EventListener() {
    UnhookWinEvent(hook_);
    listening_ = nullptr;
}

void CALLBACK EventListener::hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                                  DWORD, DWORD) {
    EventListener* listener = listening_;
    if (!listener || window != listener->window_) {
        return;
    }
    if (object == kEndOfEvents) {
        listener->endSeen_ = true;
    } else if (object == OBJID_CLIENT) {
        listener->heard_.push_back({event, child});
    }
}

std::vector<HeardEvent> EventListener::take() {
    endSeen_ = false;
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, kEndOfEvents, CHILDID_SELF);
    const DWORD start = GetTickCount();
    while (!endSeen_ && GetTickCount() - start < kLongestWaitMs) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        pumpMessages();
    }
    if (!endSeen_) {
        ADD_FAILURE() << "the WinEvent hook heard nothing within " << kLongestWaitMs << " ms";
    }
    std::vector<HeardEvent> events;
    events.swap(heard_);
    return events;
}
