#pragma once

#include "toolkit/core/TBitBtn.h"
#include "toolkit/win32/PictureDrawing.h"
#include "toolkit/win32/PushButtonPeer.h"

#include <optional>

namespace toolkit::win32 {

// A TBitBtn: a button that the program draws itself, with the face of Windows' push button
// (the visual style's when there is one), its caption with the underlined mnemonic, and its
// glyph on the side `layout` names, the two as one group in the middle. The glyph shows its
// enabled image while the button is enabled and the disabled one while it is not.
class BitBtnPeer : public PushButtonPeer, public TBitBtnPeer {
public:
    BitBtnPeer(HWND parent, FormPeer& form, const layout::ControlSpec& control,
               layout::GlyphButtonSpec button);

    TButtonLayout layout() const override { return layout_; }
    void setLayout(TButtonLayout layout) override;

    bool drawItem(const DRAWITEMSTRUCT& item) override;

protected:
    void clicked() override;

private:
    void drawFace(const DRAWITEMSTRUCT& item) const;
    void drawContents(const DRAWITEMSTRUCT& item) const;

    std::optional<layout::GlyphButtonSpec::Glyph> glyphs_;
    TButtonLayout layout_;
};

} // namespace toolkit::win32
