/*
 * Turns the written name of a key, or a window, into the messages that a key press or a click
 * brings, and runs their handlers before returning. parseKey makes a code and its modifiers out of
 * the name; pressKey picks the target window and dispatches a down and an up message through the
 * message loop, while click sends its two straight to the window. No real key is held, so the
 * modifiers have to be put into the thread's keyboard state for as long as the messages are
 * handled.
 */
#include "toolkit/win32/testing/SyntheticInput.h"

#include "toolkit/win32/FormFocus.h"
#include "toolkit/win32/MessageLoop.h"
#include "toolkit/win32/PushButtonPeer.h"

#include <array>
#include <cctype>
#include <map>
#include <stdexcept>

namespace toolkit::win32::syntheticInput {
namespace {

constexpr BYTE kHeld = 0x80;

WORD namedKey(const std::string& name) {
    static const std::map<std::string, WORD> names{
        {"Return", VK_RETURN}, {"Enter", VK_RETURN}, {"Escape", VK_ESCAPE}, {"Esc", VK_ESCAPE},
        {"Space", VK_SPACE},   {"Tab", VK_TAB},      {"Left", VK_LEFT},     {"Right", VK_RIGHT},
        {"Down", VK_DOWN},     {"Up", VK_UP},
    };
    if (const auto found = names.find(name); found != names.end()) {
        return found->second;
    }
    // The virtual key codes of letters and digits are their upper-case ASCII codes, so "z" and "Z"
    // both give 0x5A. The cast matters because isalnum is undefined for a negative char.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    // A lone "F" was already taken as a letter. "F5" gives VK_F1 + 4; "F25" is out of range and
    // falls through to the exception.
    if (name.size() >= 2 && name[0] == 'F') {
        const int number = std::stoi(name.substr(1));
        if (number >= 1 && number <= 24) {
            return static_cast<WORD>(VK_F1 + number - 1);
        }
    }
    throw std::invalid_argument("Unknown key '" + name + "'");
}

// The keyboard's state with the modifiers held, for GetKeyState while the key is dispatched.
class HeldModifiers {
public:
    explicit HeldModifiers(TShiftState shift) {
        GetKeyboardState(saved_.data());
        std::array<BYTE, 256> held = saved_;
        // A modifier that is not asked for is cleared, so one physically held during the test does
        // not change the key's meaning.
        held[VK_SHIFT] = shift & ssShift ? kHeld : 0;
        held[VK_CONTROL] = shift & ssCtrl ? kHeld : 0;
        held[VK_MENU] = shift & ssAlt ? kHeld : 0;
        SetKeyboardState(held.data());
    }
    ~HeldModifiers() { SetKeyboardState(saved_.data()); }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;

private:
    std::array<BYTE, 256> saved_{};
};

// Shown and enabled within its form: a form that is hidden or behind a modal one still gets the
// click, which its dispatch then refuses or lets through as the program's rules say.
bool reachable(HWND window) {
    const HWND form = GetAncestor(window, GA_ROOT);
    // The form itself is left out of the walk. IsWindowVisible would not do here, because it also
    // fails for a child of a hidden form.
    for (HWND current = window; current && current != form; current = GetParent(current)) {
        if (!IsWindowEnabled(current) || !(GetWindowLongW(current, GWL_STYLE) & WS_VISIBLE)) {
            return false;
        }
    }
    return true;
}

// One press of the key, at no particular time or place.
MSG keyMessage(HWND target, UINT message, WORD key, LPARAM flags) {
    MSG made{};
    made.hwnd = target;
    made.message = message;
    made.wParam = key;
    made.lParam = 1 | flags;
    return made;
}

} // namespace

Key parseKey(const std::string& key) {
    Key parsed;
    std::string rest = key;
    const std::string keypad = "Num+";
    if (rest.size() == keypad.size() + 1 && rest.starts_with(keypad) &&
        std::isdigit(static_cast<unsigned char>(rest.back()))) {
        parsed.code = static_cast<WORD>(VK_NUMPAD0 + (rest.back() - '0'));
        return parsed;
    }
    // Each prefix is tried once, in this order: "Ctrl+Shift+Z" is taken apart down to "Z", but
    // "Shift+Ctrl+Z" leaves "Ctrl+Z", which namedKey refuses.
    for (const auto& [prefix, flag] :
         {std::pair{"Ctrl+", ssCtrl}, std::pair{"Shift+", ssShift}, std::pair{"Alt+", ssAlt}}) {
        const std::string name = prefix;
        if (rest.size() > name.size() && rest.starts_with(name)) {
            parsed.shift |= flag;
            rest = rest.substr(name.size());
        }
    }
    parsed.code = namedKey(rest);
    return parsed;
}

void pressKey(HWND form, Key key) {
    // Chosen once, so the key comes up in the window where it went down even when the first
    // message moves the focus.
    const HWND focused = formFocus::of(form);
    const HWND target = focused ? focused : form;
    const bool alt = (key.shift & ssAlt) != 0;
    const HeldModifiers modifiers(key.shift);
    // Bit 29 of a key's message is Alt held; bits 30 and 31 say that the key goes up.
    const LPARAM altFlag = alt ? LPARAM{1} << 29 : 0;
    const LPARAM upFlags = (LPARAM{1} << 30) | (LPARAM{1} << 31);
    messageLoop::dispatch(keyMessage(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key.code, altFlag));
    messageLoop::dispatch(
        keyMessage(target, alt ? WM_SYSKEYUP : WM_KEYUP, key.code, altFlag | upFlags));
}

void click(HWND window) {
    if (!reachable(window)) {
        return;
    }
    RECT box;
    GetClientRect(window, &box);
    // The client area starts at 0, 0, so right and bottom are its width and height: 200 by 40 is
    // clicked at 100, 20.
    const LPARAM middle = MAKELPARAM(box.right / 2, box.bottom / 2);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(window, WM_LBUTTONUP, 0, middle);
}

WORD mnemonicKey(const std::string& caption) {
    return mnemonicOf(caption);
}

} // namespace toolkit::win32::syntheticInput
