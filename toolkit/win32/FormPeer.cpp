#include "toolkit/win32/FormPeer.h"

#include "toolkit/core/Dispatch.h"
#include "toolkit/core/MainLoop.h"
#include "toolkit/core/Modality.h"
#include "toolkit/registry/win32/WideText.h"
#include "toolkit/win32/Cursor.h"
#include "toolkit/win32/MenuItemPeer.h"
#include "toolkit/win32/PanelPeer.h"
#include "toolkit/win32/PictureDrawing.h"
#include "toolkit/win32/StatusBarPeer.h"
#include "toolkit/win32/WindowClass.h"

#include <cmath>

namespace toolkit::win32 {
namespace {

constexpr wchar_t kClassName[] = L"VantelForm";
// The frame the layouts were designed with: borders and caption around the client area, and
// the menu bar's height when the form has one. Outer 304 x 356 is client 296 x 310.
constexpr int kDesignFrameWidth = 8;
constexpr int kDesignFrameHeight = 27;
constexpr int kDesignMenuBarHeight = 19;
constexpr double kDesignDpi = 96.0;

// A dialog's frame is its extended style's: an overlapped window, unlike a pop-up one, takes
// the default place Windows gives when the layout leaves the position to it.
DWORD styleOf(const layout::FormSpec& design) {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
    style |= design.systemMenu ? WS_SYSMENU : 0;
    style |= design.minimizeBox && design.borderStyle == layout::BorderStyle::single
                 ? WS_MINIMIZEBOX
                 : 0;
    return style;
}

DWORD extendedStyleOf(const layout::FormSpec& design) {
    return WS_EX_CONTROLPARENT |
           (design.borderStyle == layout::BorderStyle::dialog ? WS_EX_DLGMODALFRAME : 0);
}

int toDevice(int pixels, double ratio) {
    return static_cast<int>(std::lround(pixels * ratio));
}

int fromDevice(int pixels, double ratio) {
    return static_cast<int>(std::lround(pixels / ratio));
}

// The windows of the program's other forms that take input now.
std::vector<HWND> enabledFormsBut(HWND form) {
    std::vector<HWND> forms;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            if (formOf(window) && IsWindowVisible(window) && IsWindowEnabled(window)) {
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&forms));
    std::erase(forms, form);
    return forms;
}

} // namespace

FormPeer* formOf(HWND window) {
    return dynamic_cast<FormPeer*>(peerOfWindow(window ? GetAncestor(window, GA_ROOT) : nullptr));
}

FormPeer::FormPeer(const layout::FormSpec& design)
    : WindowPeer(design.name, design.font), caption_(design.caption),
      clientSize_(design.clientSize), designFrame_{kDesignFrameWidth, kDesignFrameHeight},
      position_(design.position), events_(design.closeHandler, design.keyDownHandler),
      keyPreview_(design.keyPreview) {
    registerWindowClass(kClassName, peerWindowProcedure);
    const HWND window =
        CreateWindowExW(extendedStyleOf(design), kClassName, registry::wideText(caption_).c_str(),
                        styleOf(design), CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) {
        throw Exception("The window of " + design.name + " cannot be created");
    }
    attach(window);
    for (const graphics::Picture& image : design.icon) {
        icons_.push_back(iconOf(image));
    }
    if (!icons_.empty()) {
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons_.front()));
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons_.back()));
    }
}

FormPeer::~FormPeer() {
    if (accelerators_) {
        DestroyAcceleratorTable(accelerators_);
    }
    for (HICON icon : icons_) {
        DestroyIcon(icon);
    }
}

// A form that goes while it is shown modally blocks the other forms no longer.
void FormPeer::detach() {
    modality::leave(form());
    enableOtherForms(true);
}

Rect FormPeer::geometry() const {
    Point corner = position_.value_or(Point{});
    if (visible()) {
        RECT frame;
        GetWindowRect(handle(), &frame);
        const double ratio = scale().ratio();
        corner = {fromDevice(frame.left, ratio), fromDevice(frame.top, ratio)};
    }
    return {corner.x, corner.y, clientSize_.width + designFrame_.width,
            clientSize_.height + designFrame_.height};
}

void FormPeer::setGeometry(const Rect& outer) {
    const Rect now = geometry();
    if (outer.left != now.left || outer.top != now.top) {
        position_ = Point{outer.left, outer.top};
        if (visible()) {
            const double ratio = scale().ratio();
            SetWindowPos(handle(), nullptr, toDevice(outer.left, ratio), toDevice(outer.top, ratio),
                         0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    const Size client{outer.width - designFrame_.width, outer.height - designFrame_.height};
    if (client != clientSize_) {
        applyClientSize(client);
    }
}

bool FormPeer::visible() const {
    return IsWindowVisible(handle()) != FALSE;
}

void FormPeer::setVisible(bool visible) {
    if (visible == this->visible()) {
        return;
    }
    if (visible) {
        showWindow();
    } else {
        hidden();
        ShowWindow(handle(), SW_HIDE);
    }
}

// The outer size that gives the client area its size at the window's density, with the menu
// bar as tall as it is at that width (Windows may wrap it onto a second line).
void FormPeer::applyClientSize(Size size) {
    clientSize_ = {std::max(size.width, 0), std::max(size.height, 0)};
    const double ratio = scale().ratio();
    const int width = toDevice(clientSize_.width, ratio);
    const int height = toDevice(clientSize_.height, ratio);
    RECT outer{0, 0, width, height};
    AdjustWindowRectExForDpi(
        &outer, static_cast<DWORD>(GetWindowLongW(handle(), GWL_STYLE)), menuBar_ != nullptr,
        static_cast<DWORD>(GetWindowLongW(handle(), GWL_EXSTYLE)), GetDpiForWindow(handle()));
    const UINT keep = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, keep);
    RECT client;
    GetClientRect(handle(), &client);
    if (client.bottom != height || client.right != width) {
        SetWindowPos(handle(), nullptr, 0, 0, outer.right - outer.left + width - client.right,
                     outer.bottom - outer.top + height - client.bottom, keep);
    }
    for (StatusBarPeer* bar : docked_) {
        bar->dock(clientSize_);
    }
}

void FormPeer::close() {
    handleClose(false);
}

TObject* FormPeer::find(std::string_view name) const {
    return contents_.find(name);
}

void FormPeer::connect(std::string_view handler, TNotifyEvent event) {
    contents_.connect(handler, event, name());
}

void FormPeer::connectClose(std::string_view handler, TCloseEvent event) {
    events_.connectClose(form(), handler, std::move(event));
}

void FormPeer::connectKey(std::string_view handler, TKeyEvent event) {
    events_.connectKey(form(), handler, std::move(event));
}

void FormPeer::showWindow() {
    contents_.requireConnected(name());
    events_.requireConnected(form());
    if (position_) {
        const double ratio = scale().ratio();
        SetWindowPos(handle(), nullptr, toDevice(position_->x, ratio),
                     toDevice(position_->y, ratio), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(handle(), SW_SHOW);
    SetForegroundWindow(handle());
    SetActiveWindow(handle());
    focusFirstControl();
}

// The form reopens where it was, with the control that had the focus.
void FormPeer::hidden() {
    const Rect now = geometry();
    position_ = Point{now.left, now.top};
    focus_ = focusedWindow();
    // Input already waiting behind the close reaches the other forms, even while the pump
    // that dispatched the close is still on its way out of the modal loop; they take input
    // again before this one hides, so that Windows activates one of them and no other program.
    modality::leave(form());
    enableOtherForms(true);
}

void FormPeer::focusFirstControl() {
    if (focus_ && IsWindowEnabled(focus_) && IsWindowVisible(focus_)) {
        SetFocus(focus_);
        return;
    }
    if (const HWND first = GetNextDlgTabItem(handle(), nullptr, FALSE)) {
        SetFocus(first);
    }
}

void FormPeer::enableOtherForms(bool enable) {
    if (enable) {
        for (HWND window : disabledForms_) {
            EnableWindow(window, TRUE);
        }
        disabledForms_.clear();
        return;
    }
    disabledForms_ = enabledFormsBut(handle());
    for (HWND window : disabledForms_) {
        EnableWindow(window, FALSE);
    }
}

TModalResult FormPeer::showModal() {
    if (modalResult_ || visible()) {
        throw Exception("The form " + name() + " is already showing");
    }
    const HWND previouslyActive = GetActiveWindow();
    modalResult_ = mrNone;
    // Owned by the window that opened it, the form stays above that one.
    SetWindowLongPtrW(handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(previouslyActive));
    enableOtherForms(false);
    modality::enter(form());
    try {
        showWindow();
    } catch (...) {
        modality::leave(form());
        enableOtherForms(true);
        modalResult_.reset();
        throw;
    }
    mainLoop::runUntil([this] { return !visible(); });
    modality::leave(form());
    enableOtherForms(true);
    if (previouslyActive && IsWindowVisible(previouslyActive)) {
        SetActiveWindow(previouslyActive);
    }
    const TModalResult result = *modalResult_;
    modalResult_.reset();
    return result;
}

void FormPeer::setModalResult(TModalResult result) {
    if (!modalResult_ || result == mrNone) {
        return;
    }
    modalResult_ = result;
    close();
}

bool FormPeer::dispatch(const std::function<void()>& handler) const {
    return toolkit::dispatch(form(), handler);
}

// The close box of a form behind a modal one is dead; the program's own Close() is not.
bool FormPeer::handleClose(bool fromTheCloseBox) {
    if (fromTheCloseBox && modality::blocks(form())) {
        return false;
    }
    const CloseOutcome outcome = runClose(form(), modalResult_);
    if (outcome == CloseOutcome::minimised) {
        ShowWindow(handle(), SW_MINIMIZE);
    }
    if (outcome != CloseOutcome::hides) {
        return false;
    }
    hidden();
    ShowWindow(handle(), SW_HIDE);
    return true;
}

void FormPeer::setMainMenu(TMenuItemPeer& menu) {
    menuBar_ = static_cast<MainMenuPeer&>(menu).bar();
    SetMenu(handle(), menuBar_);
    designFrame_.height += kDesignMenuBarHeight;
}

void FormPeer::menuBarChanged(HMENU bar) const {
    if (bar == menuBar_) {
        DrawMenuBar(handle());
    }
}

void FormPeer::removeMenuBar(HMENU bar) const {
    if (bar == menuBar_ && GetMenu(handle()) == bar) {
        SetMenu(handle(), nullptr);
    }
}

void FormPeer::chooseMenuItem(UINT id) const {
    for (MenuItemPeer* item : menuItems_) {
        if (item->id() == id) {
            item->choose();
            return;
        }
    }
}

// At a new density the window takes the place Windows suggests, and every control its place
// and font at the new scale.
void FormPeer::densityChanged(const RECT& suggested) {
    SetWindowPos(handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (WindowPeer* control : controls_) {
        control->rescale();
    }
    applyClientSize(clientSize_);
}

void FormPeer::activated(bool active) {
    if (!active) {
        focus_ = focusedWindow();
        return;
    }
    focusFirstControl();
}

std::optional<LRESULT> FormPeer::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        handleClose(true);
        return 0;
    case WM_COMMAND:
        if (lParam == 0) {
            chooseMenuItem(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (HIWORD(wParam) == 0) {
            activated(LOWORD(wParam) != WA_INACTIVE);
            return 0;
        }
        break;
    case WM_DPICHANGED:
        densityChanged(*reinterpret_cast<const RECT*>(lParam));
        return 0;
    default:
        break;
    }
    return containerMessage(message, wParam, lParam);
}

} // namespace toolkit::win32
