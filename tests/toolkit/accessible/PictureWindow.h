#pragma once

#include "toolkit/win32/accessible/AccessibleTable.h"

#include <memory>
#include <string>
#include <vector>

// A borderless window of the test's own at a given place on the screen (the first picture's, for
// the whole process), whose procedure passes every message to the picture's accessible table
// first, as the backend's picture control does.
class PictureWindow {
public:
    explicit PictureWindow(const RECT& box);
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;
    ~PictureWindow();

    // Null when Wine could make no window.
    HWND handle() const { return window_; }
    toolkit::win32::accessible::AccessibleTable& table() { return *table_; }
    // Paints the whole window again at once.
    void repaint() const;

private:
    static HWND windowAt(const RECT& box);

    HWND window_ = nullptr;
    std::unique_ptr<toolkit::win32::accessible::AccessibleTable> table_;
};

// What a screen reader hears of a window's client area: the name and description changes,
// from a WinEvent hook out of the window's context.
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
