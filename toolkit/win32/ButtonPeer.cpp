/*
 * Creates a standard push button, in the default style if the spec asks for it, and turns its
 * click into a handler call and a modal result.
 */
#include "toolkit/win32/ButtonPeer.h"

#include "toolkit/core/TButton.h"
#include "toolkit/win32/FormPeer.h"

namespace toolkit::win32 {

ButtonPeer::ButtonPeer(HWND parent, FormPeer& form, const layout::ControlSpec& control,
                       const layout::ButtonSpec& button)
    : PushButtonPeer(parent, form, control, button.caption,
                     button.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
      spec_(button) {}

// The handler runs before the form gets the modal result. Members are read after it returns, so it
// must not destroy this peer.
void ButtonPeer::clicked() {
    auto& button = static_cast<TButton&>(*control());
    if (button.OnClick) {
        button.OnClick(&button);
    }
    form().setModalResult(spec_.modalResult);
}

} // namespace toolkit::win32
