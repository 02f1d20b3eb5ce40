#pragma once

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/win32/WindowPeer.h"

namespace toolkit::win32 {

// A TLabel: Windows' static text control, plain text (an "&" is shown as it is), placed in its
// box as the alignments say; with autoSize the box fits the text, and with wordWrap lines break
// at the box's width, the height then following the text.
class LabelPeer : public WindowPeer, public TLabelPeer {
public:
    LabelPeer(HWND parent, const layout::ControlSpec& control, const layout::LabelSpec& label);

    std::string caption() const override;
    void setCaption(const std::string& caption) override;

    void setGeometry(const Rect& geometry) override;

protected:
    void fontChanged() override;

private:
    void fitToText();
    Size textSize(int wrapWidth) const;

    layout::LabelSpec spec_;
};

} // namespace toolkit::win32
