#pragma once

#include "toolkit/core/TBitBtn.h"
#include "toolkit/qt/PushButtonPeer.h"

namespace toolkit::qt {

class GlyphButton;

// A TBitBtn: caption, the glyph's images while enabled and disabled, each perhaps drawn for
// denser screens too, and the glyph's side.
class BitBtnPeer : public PushButtonPeer, public TBitBtnPeer {
public:
    BitBtnPeer(const layout::ControlSpec& control, QWidget& parent,
               const layout::GlyphButtonSpec& design, FormPeer& form);

    TButtonLayout layout() const override;
    void setLayout(TButtonLayout layout) override;

protected:
    void clicked() override;

private:
    GlyphButton& button() const;
};

} // namespace toolkit::qt
