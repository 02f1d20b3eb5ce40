#pragma once

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/win32/WindowPeer.h"

#include <functional>

namespace toolkit::win32 {

class FormPeer;

// A push button of a form: Windows' button control. The form routes Alt with the caption's
// mnemonic and Enter itself, so that both test enabled, visible and modal state at the moment
// of the key; a click, or Space on the focused button, runs through the form's dispatch.
class PushButtonPeer : public WindowPeer, public TPushButtonPeer {
public:
    PushButtonPeer(HWND parent, FormPeer& form, const layout::ControlSpec& control,
                   const std::string& caption, DWORD style);

    std::string caption() const override { return caption_; }
    // The key of the letter or digit after "&" in the caption (pressed with Alt), or 0.
    WORD mnemonic() const { return mnemonic_; }
    virtual bool isDefault() const { return false; }
    virtual bool isCancel() const { return false; }

    // Presses the button as a click would, while it is enabled and shown.
    void press() override;
    void command(WORD code) override;

protected:
    FormPeer& form() const { return form_; }
    // The program's side of a click.
    virtual void clicked() = 0;

private:
    std::string caption_;
    WORD mnemonic_;
    FormPeer& form_;
};

// The key that Alt presses with an "&" in `caption` ("&&" is an ampersand), or 0.
WORD mnemonicOf(const std::string& caption);

} // namespace toolkit::win32
