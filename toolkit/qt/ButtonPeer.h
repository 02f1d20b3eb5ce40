#pragma once

#include "toolkit/core/TForm.h"
#include "toolkit/qt/PushButtonPeer.h"

namespace toolkit::qt {

// A TButton: caption, default (Enter presses it), cancel (Escape presses it) and modal result
// (pressing it ends the modal showing of its form with that result, after its OnClick).
class ButtonPeer : public PushButtonPeer, public TButtonPeer {
public:
    ButtonPeer(const layout::ControlSpec& control, QWidget& parent,
               const layout::ButtonSpec& design, FormPeer& form);

    bool isDefault() const override { return default_; }
    bool isCancel() const override { return cancel_; }
    TModalResult modalResult() const override { return modalResult_; }

protected:
    void clicked() override;

private:
    bool default_;
    bool cancel_;
    TModalResult modalResult_;
};

} // namespace toolkit::qt
