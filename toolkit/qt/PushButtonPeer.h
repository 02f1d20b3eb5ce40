#pragma once

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/layout/FormSpecs.h"
#include "toolkit/qt/WidgetPeer.h"

#include <QAbstractButton>
#include <QKeySequence>

namespace toolkit::qt {

class FormPeer;

// A push button of a form. Qt gets no shortcut from the caption: the form routes Alt with the
// mnemonic and Enter itself, so both test enabled, visible and modal state at the moment of
// the key. A click runs through the form's dispatch.
class PushButtonPeer : public WidgetPeer, public TPushButtonPeer {
public:
    PushButtonPeer(const layout::ControlSpec& control, std::unique_ptr<QAbstractButton> button,
                   const std::string& caption, FormPeer& form);

    std::string caption() const override;
    const QString& captionText() const { return caption_; }
    // Alt with the letter after "&" in the caption, or empty.
    const QKeySequence& mnemonic() const { return mnemonic_; }
    virtual bool isDefault() const { return false; }
    virtual bool isCancel() const { return false; }

    // Presses the button as a click would, while it is enabled and visible.
    void press() override;

protected:
    FormPeer& form() const { return form_; }
    // The program's side of a click.
    virtual void clicked() = 0;

private:
    QString caption_;
    QKeySequence mnemonic_;
    FormPeer& form_;
};

} // namespace toolkit::qt
