/*
 * Offers each key message to the form that formOf finds for its window, and reports whether the
 * form used it up. handleKey tries the menu shortcuts, the form's OnKeyDown, Enter and Escape, the
 * Alt mnemonics and Tab in that order, and the first taker ends the search. The second half keeps
 * track of the form's focus: the live one while the form is active, the remembered one in focus_
 * otherwise.
 */
#include "toolkit/core/KeyButtons.h"
#include "toolkit/core/Modality.h"
#include "toolkit/win32/FormFocus.h"
#include "toolkit/win32/FormPeer.h"
#include "toolkit/win32/KeyRouting.h"
#include "toolkit/win32/MenuItemPeer.h"
#include "toolkit/win32/PushButtonPeer.h"


// How a form's keys reach the program, before Windows hands them to the focused control.
namespace toolkit::win32 {
namespace {

bool held(int key) {
    // GetKeyState sets the top bit of its signed result for a key that is down, which makes it
    // negative.
    return GetKeyState(key) < 0;
}

TShiftState shiftState() {
    TShiftState shift = 0;
    shift |= held(VK_SHIFT) ? ssShift : 0;
    shift |= held(VK_MENU) ? ssAlt : 0;
    shift |= held(VK_CONTROL) ? ssCtrl : 0;
    return shift;
}

// The keys the program has names for: digits, letters, Enter, Space and three arrows; 0 for
// any other.
WORD programKey(WPARAM key) {
    // The virtual-key codes of digits and letters equal their ASCII characters; keypad digits have
    // codes of their own and are passed on unchanged.
    const bool digit = key >= '0' && key <= '9';
    const bool keypadDigit = key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9;
    const bool letter = key >= 'A' && key <= 'Z';
    const bool named =
        key == VK_RETURN || key == VK_SPACE || key == VK_LEFT || key == VK_RIGHT || key == VK_DOWN;
    return digit || keypadDigit || letter || named ? static_cast<WORD>(key) : 0;
}

bool isOwnDescendant(HWND form, HWND window) {
    return window && (window == form || IsChild(form, window));
}

} // namespace

bool FormPeer::handleKey(const MSG& message) {
    // A form blocked by a modal one swallows the key, so it reaches neither a handler nor the
    // focused control.
    if (modality::blocks(form())) {
        return true;
    }
    // Someone works with the keyboard: from now on the focused control shows it.
    SendMessageW(handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    // The order matters: a key that runs a shortcut never reaches OnKeyDown, and one that
    // OnKeyDown uses up presses no button.
    if (runShortcut(message) || previewKey(message)) {
        return true;
    }
    const auto key = static_cast<WORD>(message.wParam);
    const TShiftState shift = shiftState();
    if (PushButtonPeer* button = buttonOfKey(key, shift)) {
        button->press();
        return true;
    }
    if (pressMnemonic(key, shift)) {
        return true;
    }
    // Shift+Tab goes backwards. With Alt or Ctrl held, Tab is not treated as navigation and is
    // left to the caller.
    if (key == VK_TAB && (shift & (ssAlt | ssCtrl)) == 0) {
        if (const HWND next = GetNextDlgTabItem(handle(), GetFocus(), (shift & ssShift) != 0)) {
            SetFocus(next);
        }
        return true;
    }
    return false;
}

// The accelerator table holds every item's shortcut, shown in the menu or not; a chosen
// item's handler runs only while the item is enabled.
bool FormPeer::runShortcut(const MSG& message) {
    // The table is rebuilt at the first key after the menu has changed, not for each added item.
    // The old table is destroyed first because the form owns it.
    if (acceleratorsWanted_) {
        std::vector<ACCEL> table;
        for (const MenuItemPeer* item : menuItems_) {
            if (const auto accelerator = item->accelerator()) {
                table.push_back(*accelerator);
            }
        }
        if (accelerators_) {
            DestroyAcceleratorTable(accelerators_);
        }
        accelerators_ = table.empty()
                            ? nullptr
                            : CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
        acceleratorsWanted_ = false;
    }
    // TranslateAcceleratorW takes a pointer to a non-const message, hence the copy.
    MSG copy = message;
    return accelerators_ && TranslateAcceleratorW(handle(), accelerators_, &copy);
}

bool FormPeer::previewKey(const MSG& message) const {
    if (!keyPreview_ || !form().OnKeyDown) {
        return false;
    }
    WORD key = programKey(message.wParam);
    if (key == 0) {
        return false;
    }
    const TShiftState shift = shiftState();
    // `key` is captured by reference: the handler uses a key up by setting it to 0, which the
    // return value then reports.
    dispatch([this, &key, shift] { form().OnKeyDown(&form(), key, shift); });
    return key == 0;
}

PushButtonPeer* FormPeer::buttonOfKey(WORD key, TShiftState shift) const {
    // Enter and Escape count only without Shift, Alt or Ctrl.
    if (shift != 0) {
        return nullptr;
    }
    if (key == VK_RETURN) {
        return enterButtonOf(
            buttons_, [](const PushButtonPeer& button) { return button.handle() == GetFocus(); });
    }
    if (key == VK_ESCAPE) {
        return cancelButtonOf(buttons_);
    }
    return nullptr;
}

bool FormPeer::pressMnemonic(WORD key, TShiftState shift) const {
    // Alt must be held alone; Ctrl+Alt or Shift+Alt doesn't match.
    if (shift != ssAlt) {
        return false;
    }
    for (PushButtonPeer* button : buttons_) {
        // A mnemonic of 0 means the button has none. A button that doesn't accept input is passed
        // over, so a later one with the same letter can still be pressed.
        if (button->mnemonic() != 0 && button->mnemonic() == key && button->acceptsInput()) {
            button->press();
            return true;
        }
    }
    return false;
}

void FormPeer::giveFocus(HWND control) {
    // The control is remembered even while the form is inactive, when SetFocus would take the
    // focus away from the active window.
    focus_ = control;
    if (GetActiveWindow() == handle()) {
        SetFocus(control);
    }
}

HWND FormPeer::focusedWindow() const {
    if (GetActiveWindow() == handle()) {
        const HWND focused = GetFocus();
        // Focus on the form window itself counts as no focused control, and so does focus outside
        // the form.
        return isOwnDescendant(handle(), focused) && focused != handle() ? focused : nullptr;
    }
    return focus_;
}

namespace formFocus {

void give(HWND control) {
    if (FormPeer* form = formOf(control)) {
        form->giveFocus(control);
    }
}

HWND of(HWND form) {
    const FormPeer* peer = formOf(form);
    return peer ? peer->focusedWindow() : nullptr;
}

} // namespace formFocus

namespace keyRouting {

bool routeKey(const MSG& message) {
    FormPeer* form = formOf(message.hwnd);
    return form && form->handleKey(message);
}

} // namespace keyRouting

} // namespace toolkit::win32
