/*
 * Connects a TBitBtn to a GlyphButton widget: the constructor passes on the design's caption,
 * images and layout, and clicks go back to the control's OnClick. The glyph layout is stored only
 * in the widget, which layout() and setLayout() use directly.
 */
#include "toolkit/qt/BitBtnPeer.h"

#include "toolkit/core/TBitBtn.h"
#include "toolkit/qt/GlyphButton.h"
#include "toolkit/qt/QtPicture.h"
#include "toolkit/qt/ScaledPicture.h"

namespace toolkit::qt {
namespace {

ScaledPicture scaledPicture(const layout::ScaledPicture& picture) {
    ScaledPicture result(toQPixmap(picture.base));
    // The base picture starts the set, and the denser drawings are added under their own scales.
    for (const auto& [scale, drawn] : picture.denser) {
        result.addScale(toQPixmap(drawn), scale);
    }
    return result;
}

} // namespace

BitBtnPeer::BitBtnPeer(const layout::ControlSpec& control, QWidget& parent,
                       const layout::GlyphButtonSpec& design, FormPeer& form)
    : PushButtonPeer(control, std::make_unique<GlyphButton>(&parent), design.caption, form) {
    button().setCaption(captionText());
    if (design.glyph) {
        button().setGlyphs(scaledPicture(design.glyph->enabled),
                           scaledPicture(design.glyph->disabled));
    }
    button().setGlyphLayout(design.layout);
}

GlyphButton& BitBtnPeer::button() const {
    // The cast holds because the constructor gives the base class a GlyphButton as its widget.
    return static_cast<GlyphButton&>(widget());
}

TButtonLayout BitBtnPeer::layout() const {
    return button().glyphLayout();
}

void BitBtnPeer::setLayout(TButtonLayout layout) {
    button().setGlyphLayout(layout);
}

void BitBtnPeer::clicked() {
    // The local name hides the member function control(), hence the explicit this. The cast
    // requires this peer to belong to a TBitBtn.
    auto& control = static_cast<TBitBtn&>(*this->control());
    if (control.OnClick) {
        control.OnClick(&control);
    }
}

} // namespace toolkit::qt
