#include "toolkit/win32/StatusBarPeer.h"

#include "toolkit/registry/win32/WideText.h"

#include <commctrl.h>

namespace toolkit::win32 {
namespace {

// The part that a simple status bar shows.
constexpr WPARAM kSimplePart = SB_SIMPLEID;

} // namespace

StatusBarPeer::StatusBarPeer(HWND parent, const layout::ControlSpec& control,
                             const layout::StatusBarSpec& bar)
    : WindowPeer(control.name, control.font) {
    // The bar keeps the place it is given rather than its own idea of its height.
    const DWORD style =
        kControlStyle | CCS_NORESIZE | CCS_NOPARENTALIGN | (bar.sizeGrip ? SBARS_SIZEGRIP : 0);
    attach(CreateWindowExW(0, STATUSCLASSNAMEW, L"", style, 0, 0, 0, 0, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr));
    SendMessageW(handle(), SB_SIMPLE, TRUE, 0);
    setSimpleText(bar.simpleText);
}

void StatusBarPeer::setSimpleText(const std::string& text) {
    text_ = text;
    SendMessageW(handle(), SB_SETTEXTW, kSimplePart,
                 reinterpret_cast<LPARAM>(registry::wideText(text_).c_str()));
}

// Until the form docks it, the layout's place stands for the client area's size.
void StatusBarPeer::setGeometry(const Rect& geometry) {
    height_ = geometry.height;
    if (client_ == Size{}) {
        client_ = {geometry.left + geometry.width, geometry.top + geometry.height};
    }
    dock(client_);
}

void StatusBarPeer::dock(Size clientSize) {
    client_ = clientSize;
    WindowPeer::setGeometry({0, client_.height - height_, client_.width, height_});
}

} // namespace toolkit::win32
