/*
 * Makes a Windows button and sends its click notification, or a direct press, through the form's
 * dispatch. Whether the button accepts input is tested inside the dispatched call, so the state at
 * that moment decides. The mnemonic is worked out once, from the caption given at construction.
 */
#include "toolkit/win32/PushButtonPeer.h"

#include "toolkit/registry/win32/WideText.h"
#include "toolkit/win32/FormPeer.h"

#include <cctype>

namespace toolkit::win32 {

WORD mnemonicOf(const std::string& caption) {
    for (std::size_t at = caption.find('&'); at != std::string::npos && at + 1 < caption.size();
         at = caption.find('&', at + 2)) {
        const auto next = static_cast<unsigned char>(caption[at + 1]);
        // In "R&&D &Save" the pair at 1 is skipped, the search resumes at 3, and the result is S.
        // The first single "&" decides, even when what follows is no letter or digit.
        if (next != '&') {
            return std::isalnum(next) ? static_cast<WORD>(std::toupper(next)) : 0;
        }
    }
    return 0;
}

PushButtonPeer::PushButtonPeer(HWND parent, FormPeer& form, const layout::ControlSpec& control,
                               const std::string& caption, DWORD style)
    : WindowPeer(control.name, control.font), caption_(caption), mnemonic_(mnemonicOf(caption)),
      form_(form) {
    attach(CreateWindowExW(0, L"BUTTON", registry::wideText(caption_).c_str(),
                           kControlStyle | WS_TABSTOP | style, 0, 0, 0, 0, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr));
}

void PushButtonPeer::press() {
    form_.dispatch([this] {
        if (acceptsInput()) {
            clicked();
        }
    });
}

void PushButtonPeer::command(WORD code) {
    if (code == BN_CLICKED) {
        press();
    }
}

} // namespace toolkit::win32
