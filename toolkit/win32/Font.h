#pragma once

#include "toolkit/win32/WindowsApi.h"

#include <string>

namespace toolkit::win32 {

// A font of the layout's family at a size in points: its pixel size as at 96 pixels per inch
// (8 pt = 11 px), times the window's density, so that text takes the place it was designed for.
class FontHandle {
public:
    FontHandle() = default;
    FontHandle(const std::string& family, int points, UINT dpi);
    ~FontHandle();
    FontHandle(FontHandle&& other) noexcept;
    FontHandle& operator=(FontHandle&& other) noexcept;
    FontHandle(const FontHandle&) = delete;
    FontHandle& operator=(const FontHandle&) = delete;

    HFONT get() const { return font_; }

private:
    HFONT font_ = nullptr;
};

// Selects an object into a device context for one scope.
class Selected {
public:
    Selected(HDC context, HGDIOBJ object)
        : context_(context), previous_(SelectObject(context, object)) {}
    ~Selected() { SelectObject(context_, previous_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC context_;
    HGDIOBJ previous_;
};

} // namespace toolkit::win32
