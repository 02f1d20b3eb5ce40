#include "toolkit/qt/ButtonPeer.h"

#include "toolkit/core/TButton.h"
#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/LayoutObject.h"

#include <QPushButton>

namespace toolkit::qt {

ButtonPeer::ButtonPeer(const ComponentSpec& component, LayoutObject& layout)
    : PushButtonPeer(component, std::make_unique<QPushButton>(&component.parent),
                     layout.optionalCaption("Caption").value_or(QString())),
      default_(layout.boolean("Default", false)), cancel_(layout.boolean("Cancel", false)),
      modalResult_(layout.optionalInteger("ModalResult").value_or(mrNone)) {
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
    form().setModalResult(modalResult_);
}

} // namespace toolkit::qt
