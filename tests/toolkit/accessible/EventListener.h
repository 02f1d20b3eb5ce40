#pragma once

#include "toolkit/win32/WindowsApi.h"

#include <vector>

// What a screen reader hears of a window's client area: the name and description changes,
// from a WinEvent hook out of the window's context, in whichever process the window is.
struct HeardEvent {
    DWORD event;
    LONG child;
    bool operator==(const HeardEvent&) const = default;
};

class EventListener {
public:
    explicit EventListener(HWND window);
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;
    ~EventListener();

    // The events sent since the last call, once they have all arrived.
    std::vector<HeardEvent> take();

private:
    static void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                              DWORD, DWORD);

    static EventListener* listening_;
    HWND window_;
    HWINEVENTHOOK hook_;
    std::vector<HeardEvent> heard_;
    bool endSeen_ = false;
};
