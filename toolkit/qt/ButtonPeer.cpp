/*
 * Connects a TButton to a QPushButton and turns a click into the control's OnClick followed by a
 * modal result for the form. The default and cancel flags are kept here for the form's handling of
 * Enter and Escape.
 */
#include "toolkit/qt/ButtonPeer.h"

#include "toolkit/core/TButton.h"
#include "toolkit/qt/FormPeer.h"

#include <QPushButton>

namespace toolkit::qt {

ButtonPeer::ButtonPeer(const layout::ControlSpec& control, QWidget& parent,
                       const layout::ButtonSpec& design, FormPeer& form)
    : PushButtonPeer(control, std::make_unique<QPushButton>(&parent), design.caption, form),
      default_(design.isDefault), cancel_(design.isCancel), modalResult_(design.modalResult) {
    auto& button = static_cast<QPushButton&>(widget());
    button.setText(captionText());
    // The caption's mnemonic is the form's to route, not Qt's.
    button.setShortcut(QKeySequence());
    button.setAutoDefault(false);
    button.setDefault(default_);
}

void ButtonPeer::clicked() {
    auto& control = static_cast<TButton&>(*this->control());
    if (control.OnClick) {
        control.OnClick(&control);
    }
    // Runs even without an OnClick. The form ignores mrNone, and ignores any result while it is
    // not shown modally, so such a button leaves it open.
    form().setModalResult(modalResult_);
}

} // namespace toolkit::qt
