/*
 * Connects a Qt button to the program's clicked(), through the form's dispatch. press() goes
 * through Qt's own click, so keys and mouse share one path.
 */
#include "toolkit/qt/PushButtonPeer.h"

#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/QtText.h"

namespace toolkit::qt {

// mnemonic_ is computed from caption_, which must therefore stay declared before it.
PushButtonPeer::PushButtonPeer(const layout::ControlSpec& control,
                               std::unique_ptr<QAbstractButton> button, const std::string& caption,
                               FormPeer& form)
    : WidgetPeer(control.name, std::move(button), control.font), caption_(toQString(caption)),
      mnemonic_(QKeySequence::mnemonic(caption_)), form_(form) {
    auto& qtButton = static_cast<QAbstractButton&>(widget());
    qtButton.setFocusPolicy(Qt::StrongFocus);
    QObject::connect(&qtButton, &QAbstractButton::clicked, [this] {
        form_.dispatch([this] {
            // Tested when the dispatched call runs, whatever the state was when Qt reported the
            // click.
            if (acceptsInput()) {
                clicked();
            }
        });
    });
}

std::string PushButtonPeer::caption() const {
    return toStdString(caption_);
}

void PushButtonPeer::press() {
    if (acceptsInput()) {
        static_cast<QAbstractButton&>(widget()).click();
    }
}

} // namespace toolkit::qt
