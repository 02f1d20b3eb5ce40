#pragma once

#include "toolkit/win32/PushButtonPeer.h"

namespace toolkit::win32 {

// A TButton: the default button (Enter presses it while no other button has the focus), the
// cancel button (Escape presses it), and the modal result that its click gives the form.
class ButtonPeer : public PushButtonPeer, public TButtonPeer {
public:
    ButtonPeer(HWND parent, FormPeer& form, const layout::ControlSpec& control,
               const layout::ButtonSpec& button);

    bool isDefault() const override { return spec_.isDefault; }
    bool isCancel() const override { return spec_.isCancel; }
    TModalResult modalResult() const override { return spec_.modalResult; }

protected:
    void clicked() override;

private:
    layout::ButtonSpec spec_;
};

} // namespace toolkit::win32
