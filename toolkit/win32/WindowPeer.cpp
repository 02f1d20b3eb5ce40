/*
 * Ties a control's state to its window through a window property that holds the peer's pointer.
 * The window procedure and the parent's forwarding look the peer up there, so messages reach it
 * between attach and destruction. Geometry and font size are kept in layout units and applied
 * again through scale() and the window's density, which is what rescale() relies on.
 */
#include "toolkit/win32/WindowPeer.h"

#include "toolkit/win32/Cursor.h"
#include "toolkit/win32/FormFocus.h"

namespace toolkit::win32 {
namespace {

constexpr wchar_t kPeerProperty[] = L"VantelPeer";
constexpr double kDesignDpi = 96.0;

// Shown and enabled, with every parent up to its top-level window (whose own state does not
// count: a form behind a modal one keeps its controls' state).
bool reachable(HWND window) {
    // The style bit is read because IsWindowVisible would also count the top-level window's
    // visibility. For a top-level window itself the loop ends at once and the answer is true.
    for (HWND current = window; current && current != GetAncestor(window, GA_ROOT);
         current = GetParent(current)) {
        if (!IsWindowEnabled(current) || !(GetWindowLongW(current, GWL_STYLE) & WS_VISIBLE)) {
            return false;
        }
    }
    return true;
}

} // namespace

WindowPeer::WindowPeer(std::string name, layout::FontSpec font)
    : name_(std::move(name)), fontFamily_(std::move(font.family)) {
    font_.SetSize(font.points);
    // The callback captures this, so the peer must stay at one address; copying is deleted.
    font_.SetOnChange([this] { fontChanged(); });
}

WindowPeer::~WindowPeer() {
    if (window_) {
        // The property goes first: messages sent during DestroyWindow then find no peer and get
        // the default handling, instead of a virtual call on an object whose derived part is
        // already gone.
        RemovePropW(window_, kPeerProperty);
        DestroyWindow(window_);
    }
}

void WindowPeer::attach(HWND window) {
    window_ = window;
    // Messages sent while the window was being created came before this and had the default
    // handling.
    SetPropW(window_, kPeerProperty, this);
    fontChanged();
}

void WindowPeer::setGeometry(const Rect& geometry) {
    geometry_ = geometry;
    place();
}

void WindowPeer::place() {
    // Edges are scaled rather than sizes, so controls that share an edge still meet. At 144 dpi a
    // left of 10 and a width of 20 become edges 15 and 45.
    const graphics::Box box =
        scale().box({geometry_.left, geometry_.top, geometry_.left + geometry_.width,
                     geometry_.top + geometry_.height});
    MoveWindow(window_, box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
}

void WindowPeer::setVisible(bool visible) {
    visible_ = visible;
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

void WindowPeer::setEnabled(bool enabled) {
    enabled_ = enabled;
    EnableWindow(window_, enabled);
}

bool WindowPeer::acceptsInput() const {
    return reachable(window_);
}

void WindowPeer::setFocus() {
    // A request for a hidden or disabled control is dropped, not kept for later.
    if (acceptsInput()) {
        formFocus::give(window_);
    }
}

bool WindowPeer::focused() const {
    return formFocus::of(GetAncestor(window_, GA_ROOT)) == window_;
}

void WindowPeer::setAccessibleName(const std::string&) {}

void WindowPeer::setAccessibleDescription(const std::string&) {}

void WindowPeer::announce(const std::string&) {}

void WindowPeer::command(WORD) {}

bool WindowPeer::drawItem(const DRAWITEMSTRUCT&) {
    return false;
}

std::optional<LRESULT> WindowPeer::handleMessage(UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

graphics::DeviceScale WindowPeer::scale() const {
    // Before attach there is no density to ask for and the scale is 1; at 144 dpi it is 1.5.
    return graphics::DeviceScale(window_ ? GetDpiForWindow(window_) / kDesignDpi : 1.0);
}

void WindowPeer::rescale() {
    fontChanged();
    place();
}

void WindowPeer::fontChanged() {
    if (!window_) {
        return;
    }
    // The window does not take over a font set by WM_SETFONT, so the peer keeps the handle for as
    // long as the window uses it.
    fontHandle_ = FontHandle(fontFamily_, font_.Size(), GetDpiForWindow(window_));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle_.get()), TRUE);
}

WindowPeer* peerOfWindow(HWND window) {
    return window ? static_cast<WindowPeer*>(GetPropW(window, kPeerProperty)) : nullptr;
}

LRESULT CALLBACK peerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // TRUE ends the cursor handling here; the default would set the class's arrow again.
    if (message == WM_SETCURSOR && cursor::showOwn()) {
        return TRUE;
    }
    if (WindowPeer* peer = peerOfWindow(window)) {
        if (const std::optional<LRESULT> result = peer->handleMessage(message, wParam, lParam)) {
            return *result;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::optional<LRESULT> paintMessage(HWND window, UINT message, WPARAM wParam,
                                    const std::function<void(HDC)>& paint) {
    // The context belongs to the sender, so BeginPaint and EndPaint have no part in this case.
    if (message == WM_PRINTCLIENT) {
        paint(reinterpret_cast<HDC>(wParam));
        return 0;
    }
    if (message != WM_PAINT) {
        return std::nullopt;
    }
    PAINTSTRUCT painting;
    // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
    const HDC context = BeginPaint(window, &painting);
    paint(context);
    EndPaint(window, &painting);
    return 0;
}

std::optional<LRESULT> forwardToChild(UINT message, WPARAM wParam, LPARAM lParam) {
    // lParam is the control's window, and zero for menus and accelerators, which are left to the
    // caller.
    if (message == WM_COMMAND && lParam) {
        if (WindowPeer* child = peerOfWindow(reinterpret_cast<HWND>(lParam))) {
            child->command(HIWORD(wParam));
            return 0;
        }
    }
    if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (WindowPeer* child = peerOfWindow(item.hwndItem); child && child->drawItem(item)) {
            return TRUE;
        }
    }
    return std::nullopt;
}

} // namespace toolkit::win32
