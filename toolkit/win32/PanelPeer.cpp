/*
 * Paints a framed panel with a centred caption and answers Windows for the controls inside it. A
 * message goes to the painting code first; what that leaves goes to containerMessage, which
 * colours static and button text itself and hands the rest to forwardToChild. Windows made here
 * start with no size, so nothing shows until they are given a geometry.
 */
#include "toolkit/win32/PanelPeer.h"

#include "toolkit/registry/win32/WideText.h"
#include "toolkit/win32/WindowClass.h"

namespace toolkit::win32 {
namespace {

constexpr wchar_t kClassName[] = L"VantelPanel";

// A raised bevel is light at the top and left, dark at the bottom and right; lowered is the
// reverse.
void drawBevel(HDC context, RECT& box, layout::Bevel bevel) {
    if (bevel == layout::Bevel::none) {
        return;
    }
    const UINT edge = bevel == layout::Bevel::raised ? BDR_RAISEDINNER : BDR_SUNKENOUTER;
    // BF_ADJUST shrinks `box` by the edge just drawn, so the next bevel lands inside this one: a
    // 100 by 40 panel leaves (1, 1, 99, 39) for the inner bevel.
    DrawEdge(context, &box, edge, BF_RECT | BF_ADJUST);
}

} // namespace

HWND createOwnWindow(const wchar_t* className, DWORD style, DWORD extendedStyle, HWND parent) {
    registerWindowClass(className, peerWindowProcedure);
    return CreateWindowExW(extendedStyle, className, L"", style, 0, 0, 0, 0, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

std::optional<LRESULT> containerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
        const auto context = reinterpret_cast<HDC>(wParam);
        SetBkColor(context, GetSysColor(COLOR_BTNFACE));
        SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
        // The returned brush fills the control's background; it is a system brush, so nobody
        // deletes it.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return forwardToChild(message, wParam, lParam);
}

PanelPeer::PanelPeer(HWND parent, const layout::ControlSpec& control,
                     const layout::PanelSpec& panel)
    : WindowPeer(control.name, control.font), outer_(panel.outer), inner_(panel.inner),
      caption_(registry::wideText(panel.caption)) {
    attach(
        createOwnWindow(kClassName, kControlStyle | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent));
}

std::optional<LRESULT> PanelPeer::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto painted =
            paintMessage(handle(), message, wParam, [this](HDC context) { paint(context); })) {
        return painted;
    }
    return containerMessage(message, wParam, lParam);
}

void PanelPeer::paint(HDC context) const {
    RECT box;
    GetClientRect(handle(), &box);
    drawBevel(context, box, outer_);
    drawBevel(context, box, inner_);
    if (!caption_.empty()) {
        const Selected font(context, fontHandle());
        SetBkMode(context, TRANSPARENT);
        SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
        // The bevels have shrunk `box`; measuring again gives the caption the whole client area.
        GetClientRect(handle(), &box);
        DrawTextW(context, caption_.c_str(), -1, &box,
                  DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    }
}

} // namespace toolkit::win32
