/*
 * Finds captions that do not fit their controls, and answers the tests' questions about language,
 * mnemonics and accessible texts. CutTexts visits the windows inside a form, takes the text of
 * labels and buttons, and has checkSize measure it in the window's own font and checkPlace compare
 * the window with its parent. Both add a sentence for each problem to one list, so an empty list
 * means that everything checked fits.
 */
#include "toolkit/core/TForm.h"
#include "toolkit/core/TMenuItem.h"
#include "toolkit/registry/win32/WideText.h"
#include "toolkit/testing/TestSupport.h"
#include "toolkit/win32/Font.h"
#include "toolkit/win32/Translation.h"
#include "toolkit/win32/WindowPeer.h"
#include "toolkit/win32/testing/SyntheticInput.h"

#include <algorithm>
#include <cwctype>

namespace TestSupport {
namespace {

// A push button's caption keeps this much room inside its frame on either side.
constexpr int kButtonMargin = 3;

std::wstring className(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

std::wstring shownText(HWND window) {
    const std::wstring kind = className(window);
    // Other classes give an empty text, which makes CutTexts pass over them. Window class names
    // ignore case, hence the comparison.
    if (_wcsicmp(kind.c_str(), L"STATIC") != 0 && _wcsicmp(kind.c_str(), L"BUTTON") != 0) {
        return {};
    }
    // The reported length leaves out the terminating null and may be larger than the real one, so
    // the text is cut to the count actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string describe(const std::wstring& text, const std::string& problem) {
    std::string message = "'";
    message += registry::utf8Text(text);
    message += "' ";
    message += problem;
    return message;
}

bool wraps(HWND window) {
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    // The type bits hold one number rather than separate flags, so they are compared as a whole.
    // Button styles use the same bits with other meanings, which is why the class is tested too.
    const DWORD type = style & SS_TYPEMASK;
    return _wcsicmp(className(window).c_str(), L"STATIC") == 0 && type != SS_LEFTNOWORDWRAP &&
           !(style & SS_CENTERIMAGE);
}

// The room a text needs in the window's font: one line's width, or a wrapped text's height.
void checkSize(HWND window, const std::wstring& text, std::vector<std::string>& cut) {
    RECT box;
    GetClientRect(window, &box);
    const HDC context = GetDC(window);
    const toolkit::win32::Selected font(
        context, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    const bool wrapped = wraps(window);
    const bool button = !wrapped && _wcsicmp(className(window).c_str(), L"BUTTON") == 0;
    // With DT_WORDBREAK the given width is kept and the height grows; on a single line the width
    // grows instead. So only a wrapped text starts with the width of its box.
    RECT needed{0, 0, wrapped ? box.right : 0, 0};
    DrawTextW(context, text.c_str(), -1, &needed,
              DT_CALCRECT | (wrapped ? DT_WORDBREAK : DT_SINGLELINE) | (button ? 0 : DT_NOPREFIX));
    ReleaseDC(window, context);
    // A button's text 70 pixels wide wants 76 with its margins: a room of 76 passes, one of 75 is
    // reported.
    const LONG wanted = wrapped ? needed.bottom : needed.right + (button ? 2 * kButtonMargin : 0);
    const LONG room = wrapped ? box.bottom : box.right;
    if (wanted > room) {
        cut.push_back(describe(text, "needs " + std::to_string(wanted) + " pixels, has " +
                                         std::to_string(room)));
    }
}

void checkPlace(HWND window, const std::wstring& text, std::vector<std::string>& cut) {
    RECT place;
    RECT parent;
    GetWindowRect(window, &place);
    GetClientRect(GetParent(window), &parent);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    RECT inside;
    IntersectRect(&inside, &place, &parent);
    // The part inside the parent equals the whole only when no side sticks out; touching the edge
    // is allowed. A control wholly outside gives an empty intersection and is reported as well.
    if (!EqualRect(&inside, &place)) {
        cut.push_back(describe(text, "reaches out of its parent"));
    }
}

} // namespace

bool UseLanguage(const std::string& language) {
    return toolkit::win32::translation::use(language);
}

std::string Mnemonic(const TMenuItem& item) {
    const WORD key = toolkit::win32::syntheticInput::mnemonicKey(item.Caption());
    // The cast works because the key codes of letters and digits are their ASCII codes.
    return key == 0 ? std::string() : "Alt+" + std::string(1, static_cast<char>(key));
}

// Each caption by the room its control gives it, and each control inside its parent.
std::vector<std::string> CutTexts(const TForm& form) {
    std::vector<std::string> cut;
    // Reaches nested controls too, and hidden ones, as visibility is not tested. The callback is a
    // plain function that cannot capture, so the list travels in the LPARAM; the enumeration ends
    // before this function returns, which keeps the pointer valid.
    EnumChildWindows(
        static_cast<const toolkit::win32::WindowPeer&>(form.Peer()).handle(),
        [](HWND window, LPARAM found) {
            auto& texts = *reinterpret_cast<std::vector<std::string>*>(found);
            const std::wstring text = shownText(window);
            if (!text.empty()) {
                checkSize(window, text, texts);
                checkPlace(window, text, texts);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&cut));
    return cut;
}

// The board's table for screen readers needs an accessibility server of the backend's own,
// which it does not have yet: each control tells its window's class and text.
Accessible AccessibleOf(const TControl& control) {
    const HWND window = static_cast<const toolkit::win32::WindowPeer&>(control.Peer()).handle();
    return {registry::utf8Text(className(window)), registry::utf8Text(shownText(window)), {}};
}

std::vector<std::string> AccessibleCellNames(const TControl&) {
    return {};
}

} // namespace TestSupport
