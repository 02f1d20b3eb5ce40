/*
 * Drives the program's forms as a user would and reads back what their windows show. Input is
 * posted to the window thread and carried out when messages are next handled, so a test can queue
 * a key before it opens the modal form that is to receive it. The questions are answered at once
 * from the peers and their windows, with device pixels divided by the control's scale where layout
 * units are wanted. A generation number shared by post and DestroyAllForms keeps queued calls from
 * reaching forms that are gone. Start comes before everything else and Finish comes last.
 */
#include "toolkit/testing/TestSupport.h"

#include "toolkit/backend/WindowSystem.h"
#include "toolkit/core/MainLoop.h"
#include "toolkit/core/Modality.h"
#include "toolkit/core/TApplication.h"
#include "toolkit/core/TForm.h"
#include "toolkit/core/TMenuItem.h"
#include "toolkit/testing/ErrorBoxRecording.h"
#include "toolkit/testing/TestSupportAccess.h"
#include "toolkit/win32/Cursor.h"
#include "toolkit/win32/FormFocus.h"
#include "toolkit/win32/FormPeer.h"
#include "toolkit/win32/MenuItemPeer.h"
#include "toolkit/win32/MessageLoop.h"
#include "toolkit/win32/PictureDrawing.h"
#include "toolkit/win32/testing/SyntheticInput.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace TestSupport {
namespace {

using toolkit::win32::FormPeer;
using toolkit::win32::MenuItemPeer;
using toolkit::win32::WindowPeer;
namespace syntheticInput = toolkit::win32::syntheticInput;

// Calls posted before the forms were last destroyed are dropped when they come.
unsigned& generation() {
    static unsigned current = 0;
    return current;
}

void post(std::function<void()> call) {
    // The number is copied when the call is posted and compared when it runs: a call posted in
    // generation 3 does nothing once DestroyAllForms has made it 4. Without this the references
    // captured by the calls below would dangle.
    toolkit::backend::postToWindowThread([call = std::move(call), posted = generation()] {
        if (posted == generation()) {
            call();
        }
    });
}

WindowPeer& peerOf(const TControl& control) {
    // The cast is unchecked and relies on this backend's controls having peers derived from
    // WindowPeer.
    return static_cast<WindowPeer&>(control.Peer());
}

FormPeer& formPeerOf(const TForm& form) {
    return static_cast<FormPeer&>(form.Peer());
}

MenuItemPeer& peerOf(const TMenuItem& item) {
    return static_cast<MenuItemPeer&>(item.Peer());
}

double ratioOf(const TControl& control) {
    return peerOf(control).scale().ratio();
}

int toLayout(int devicePixels, double ratio) {
    // Rounds to the nearest unit: at a ratio of 1.5, 150 device pixels are 100 and 101 are 67.
    return static_cast<int>(std::lround(devicePixels / ratio));
}

// The window that has the keys: the open modal form, else the active form, else the main one.
HWND keyWindow() {
    if (const TForm* modal = toolkit::modality::innermost()) {
        return formPeerOf(*modal).handle();
    }
    if (FormPeer* active = toolkit::win32::formOf(GetActiveWindow())) {
        return active->handle();
    }
    TForm* main = Application->MainForm();
    return main ? formPeerOf(*main).handle() : nullptr;
}

// An item can be clicked when it and every menu above it are shown and its form takes input.
bool clickable(const TMenuItem& item) {
    const MenuItemPeer& peer = peerOf(item);
    return peer.shown() && peer.enabled() && IsWindowEnabled(peer.formWindow()) &&
           peer.parentsShown();
}

Image imageOf(HBITMAP bitmap, int width, int height) {
    Image image{width, height,
                std::vector<std::uint32_t>(static_cast<std::size_t>(width) *
                                           static_cast<std::size_t>(height))};
    BITMAPINFO info = toolkit::win32::topDownInfo(width, height);
    const HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), image.pixels.data(), &info,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // GDI does not keep a meaningful alpha byte, so each pixel is made opaque; otherwise equal
    // colours could compare as different.
    for (std::uint32_t& pixel : image.pixels) {
        pixel |= 0xFF000000;
    }
    return image;
}

// The window's client area and, over it, each child that is shown, from the back to the front:
// what the screen shows of it, painted afresh.
void printWithChildren(HWND window, HDC context) {
    // PRF_CHILDREN is not passed: the children are painted by the recursion below, which controls
    // their order and clipping.
    SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(context), PRF_CLIENT | PRF_ERASEBKGND);
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    // GetWindow lists the siblings from the front to the back, so the list is walked in reverse
    // and a control in front paints over the ones behind it.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!IsWindowVisible(*child)) {
            continue;
        }
        RECT place;
        GetWindowRect(*child, &place);
        // Brings the child's screen rectangle into the client coordinates of its parent, as two
        // points.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        const int saved = SaveDC(context);
        // The offsets add up through the recursion: a child at 10, 20 with a child of its own at
        // 5, 5 paints that one at 15, 25. The clip is set after the shift because it is given in
        // the child's coordinates, and RestoreDC undoes both before the next sibling.
        OffsetViewportOrgEx(context, place.left, place.top, nullptr);
        IntersectClipRect(context, 0, 0, place.right - place.left, place.bottom - place.top);
        printWithChildren(*child, context);
        RestoreDC(context, saved);
    }
}

Image rendered(HWND window) {
    RECT box;
    GetClientRect(window, &box);
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    // Made from the screen's context: a fresh memory context holds a monochrome bitmap, and a
    // bitmap compatible with that would lose the colours.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, box.right, box.bottom);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    printWithChildren(window, memory);
    // GetDIBits requires a bitmap that is not selected into a context, so it is taken out before
    // imageOf reads it.
    SelectObject(memory, previous);
    DeleteDC(memory);
    Image image = imageOf(bitmap, box.right, box.bottom);
    DeleteObject(bitmap);
    return image;
}

} // namespace

void Start() {
    // Static, so that the arguments outlive this call whatever Initialize keeps of them.
    static char programName[] = "vantel-tests";
    static char* arguments[] = {programName, nullptr};
    Application->Initialize(1, arguments);
    errorBoxRecording::start();
}

void PostCall(std::function<void()> call) {
    post(std::move(call));
}

void DestroyAllForms() {
    // Raised first, so that the calls still waiting are already out of date when dispatchWaiting
    // takes them from the queue at the end. That last step leaves nothing posted here for the next
    // test.
    ++generation();
    TestSupportAccess::destroyForms();
    Screen->SetCursor(crDefault);
    toolkit::backend::dispatchWaiting();
}

void Finish() {
    // The forms go while the application is still up and error boxes are still recorded.
    DestroyAllForms();
    errorBoxRecording::stop();
    TestSupportAccess::shutdown();
}

void ShowForm(TForm& form) {
    form.Show();
    // This also runs input posted before the form was shown.
    toolkit::backend::dispatchWaiting();
}

void PostKey(const std::string& key) {
    // Parsed before posting, so an unknown key throws in the test's own call and not inside the
    // message loop. The window, by contrast, is looked up when the call runs; with no window to
    // take it, the key is dropped.
    const syntheticInput::Key parsed = syntheticInput::parseKey(key);
    post([parsed] {
        if (const HWND window = keyWindow()) {
            syntheticInput::pressKey(window, parsed);
        }
    });
}

void PostKeyTo(TForm& form, const std::string& key) {
    const syntheticInput::Key parsed = syntheticInput::parseKey(key);
    // The key goes to this form even when a modal one is open, since keyWindow is not asked.
    post([&form, parsed] { syntheticInput::pressKey(formPeerOf(form).handle(), parsed); });
}

void PostClick(TControl& control) {
    post([&control] { syntheticInput::click(peerOf(control).handle()); });
}

void PostMenuClick(TMenuItem& item) {
    post([&item] {
        // Tested when the call runs, because SendMessage would reach the handler of a disabled
        // item or form all the same. A zero high word together with a zero lParam marks the
        // command as a menu's.
        if (clickable(item)) {
            SendMessageW(peerOf(item).formWindow(), WM_COMMAND, MAKEWPARAM(peerOf(item).id(), 0),
                         0);
        }
    });
}

// Windows runs an open menu in a loop of its own; the tests' menus open and take their key at
// once, as Alt with the entry's mnemonic and then the item's does.
void PostMenuBarClick(TMenuItem&) {}

void PostKeyInMenu(TMenuItem& menu, const std::string& key) {
    const syntheticInput::Key parsed = syntheticInput::parseKey(key);
    post([&menu, parsed] {
        for (TMenuItem* item : menu.Items()) {
            // Only the key's code counts, not its modifiers. An item that cannot be clicked is
            // passed over, so a later one with the same mnemonic can take the key. An item without
            // a mnemonic gives 0, which parseKey does not return.
            if (syntheticInput::mnemonicKey(item->Caption()) == parsed.code && clickable(*item)) {
                SendMessageW(peerOf(*item).formWindow(), WM_COMMAND,
                             MAKEWPARAM(peerOf(*item).id(), 0), 0);
                return;
            }
        }
    });
}

void PostCloseBox(TForm& form) {
    post([&form] {
        const HWND window = formPeerOf(form).handle();
        // A form behind a modal one is disabled, and its close box then does nothing for a user;
        // the message sent directly would still arrive.
        if (IsWindowEnabled(window)) {
            SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    });
}

Rect ControlGeometry(const TControl& control) {
    const HWND window = peerOf(control).handle();
    RECT box;
    GetWindowRect(window, &box);
    // Relative to the client area of the top-level form, not of the direct parent, so controls in
    // different panels can be compared.
    MapWindowPoints(nullptr, GetAncestor(window, GA_ROOT), reinterpret_cast<POINT*>(&box), 2);
    const double ratio = ratioOf(control);
    return {toLayout(box.left, ratio), toLayout(box.top, ratio),
            toLayout(box.right - box.left, ratio), toLayout(box.bottom - box.top, ratio)};
}

Size ClientSize(const TForm& form) {
    RECT client;
    GetClientRect(formPeerOf(form).handle(), &client);
    const double ratio = ratioOf(form);
    return {toLayout(client.right, ratio), toLayout(client.bottom, ratio)};
}

Size OuterSize(const TForm& form) {
    RECT outer;
    GetWindowRect(formPeerOf(form).handle(), &outer);
    // Device pixels with frame and title bar, not divided by the ratio as ClientSize is.
    return {outer.right - outer.left, outer.bottom - outer.top};
}

// Windows shows a check mark or nothing.
Mark ShownMark(const TMenuItem& item) {
    return peerOf(item).checked() ? Mark::checkMark : Mark::none;
}

std::string ShownText(const TMenuItem& item) {
    return peerOf(item).shownText();
}

bool ShownVisible(const TMenuItem& item) {
    return peerOf(item).shown();
}

bool ShownEnabled(const TMenuItem& item) {
    return peerOf(item).enabled();
}

int FontPixels(const TControl& control) {
    LOGFONTW font{};
    GetObjectW(peerOf(control).fontHandle(), sizeof font, &font);
    // A negative lfHeight gives the height of the characters, a positive one that of the cell, so
    // the sign is dropped: -18 at a ratio of 1.5 is 12.
    return toLayout(std::abs(font.lfHeight), ratioOf(control));
}

// Windows knows the program by its Start-menu entry, not by a name the program gives.
std::string DesktopFileName() {
    return {};
}

TCursor OverrideCursor() {
    return toolkit::win32::cursor::current();
}

bool IsShowing(const TForm& form) {
    return IsWindowVisible(formPeerOf(form).handle()) != FALSE;
}

bool HasFocus(const TControl& control) {
    return control.Focused();
}

TForm* ActiveForm() {
    if (const TForm* modal = toolkit::modality::innermost()) {
        return const_cast<TForm*>(modal);
    }
    // Unlike keyWindow this does not fall back on the main form: null means that no form of the
    // program is active.
    FormPeer* active = toolkit::win32::formOf(GetActiveWindow());
    return active ? &active->form() : nullptr;
}

Frame FrameOf(const TForm& form) {
    const auto style = static_cast<DWORD>(GetWindowLongW(formPeerOf(form).handle(), GWL_STYLE));
    return {(style & WS_MINIMIZEBOX) != 0, (style & WS_MAXIMIZEBOX) != 0, (style & WS_SYSMENU) != 0,
            (style & WS_THICKFRAME) != 0};
}

Image Render(const TControl& control) {
    return rendered(peerOf(control).handle());
}

// Windows keeps no image of what it showed (a window without a display has none at all): the
// client area painted afresh stands for it.
std::uint32_t ClientPixel(const TForm& form, int x, int y) {
    const double ratio = ratioOf(form);
    const auto middle = [ratio](int layout) {
        // Takes the middle of the layout pixel, away from its blended edges: x = 10 at a ratio of
        // 1.5 reads device pixel 15, from 15.75. Each call paints the whole form again.
        return static_cast<int>(std::floor((layout + 0.5) * ratio));
    };
    return rendered(formPeerOf(form).handle()).pixel(middle(x), middle(y));
}

} // namespace TestSupport
