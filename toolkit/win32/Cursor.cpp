#include "toolkit/win32/Cursor.h"

namespace toolkit::win32::cursor {
namespace {

HCURSOR applicationCursor = nullptr;
TCursor applicationChoice = crDefault;

bool mouseOverOwnWindow() {
    POINT point{};
    GetCursorPos(&point);
    const HWND window = WindowFromPoint(point);
    return window && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

} // namespace

void set(TCursor cursor) {
    applicationChoice = cursor;
    applicationCursor = cursor == crHourGlass ? LoadCursorW(nullptr, IDC_WAIT) : nullptr;
    // Windows asks for the cursor again only when the mouse moves; the change shows at once.
    if (mouseOverOwnWindow()) {
        SetCursor(applicationCursor ? applicationCursor : LoadCursorW(nullptr, IDC_ARROW));
    }
}

TCursor current() {
    return applicationChoice;
}

bool showOwn() {
    if (!applicationCursor) {
        return false;
    }
    SetCursor(applicationCursor);
    return true;
}

} // namespace toolkit::win32::cursor
