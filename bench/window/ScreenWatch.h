#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <xcb/xcb.h>

// Looks at the X display of $DISPLAY: its viewable top-level windows and their pixels.
class ScreenWatch {
public:
    ScreenWatch();
    ~ScreenWatch();

    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    struct Window {
        xcb_window_t id;
        int width;
        int height;
    };

    // The viewable top-level window with that title, if there is one now.
    std::optional<Window> viewableWindow(const std::string& title) const;
    // The pixel of the window as 0xRRGGBB, or nothing when it cannot be read.
    std::optional<std::uint32_t> pixel(const Window& window, int x, int y) const;

private:
    bool viewable(xcb_window_t window) const;
    std::string title(xcb_window_t window) const;

    xcb_connection_t* connection_;
    xcb_window_t root_;
};
