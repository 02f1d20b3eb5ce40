/*
 * Registers a window class for the program's module unless one of that name is found there.
 */
#include "toolkit/win32/WindowClass.h"

#include <stdexcept>

namespace toolkit::win32 {

void registerWindowClass(const wchar_t* name, WNDPROC procedure) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // A class already found keeps its procedure, so a later call with another one changes nothing.
    if (GetClassInfoExW(instance, name, &existing)) {
        return;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Without this style a second quick press arrives as another plain press.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    if (!RegisterClassExW(&windowClass)) {
        throw std::runtime_error("A window class cannot be registered");
    }
}

} // namespace toolkit::win32
