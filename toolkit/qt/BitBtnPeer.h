#pragma once

#include "toolkit/core/TBitBtn.h"
#include "toolkit/qt/PushButtonPeer.h"

namespace toolkit::qt {

class GlyphButton;
class LayoutObject;

// A TBitBtn: caption, glyph from the layout ("Glyph", "NumGlyphs" 1 or 2: the left image
// while enabled, the right one while disabled) and the glyph's side ("Layout"). Beside the
// glyph's file may lie the same glyph drawn for denser screens, "name@2x.xpm" at twice the size
// and so on; it must be exactly that many times the size.
class BitBtnPeer : public PushButtonPeer, public TBitBtnPeer {
public:
    BitBtnPeer(const ComponentSpec& component, LayoutObject& layout);

    TButtonLayout layout() const override;
    void setLayout(TButtonLayout layout) override;

protected:
    void clicked() override;

private:
    GlyphButton& button() const;
};

} // namespace toolkit::qt
