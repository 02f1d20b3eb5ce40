#include "toolkit/qt/BitBtnPeer.h"

#include "toolkit/TBitBtn.h"
#include "toolkit/qt/GlyphButton.h"
#include "toolkit/qt/LayoutObject.h"

#include <QImage>

namespace toolkit::qt {
namespace {

void loadGlyph(GlyphButton& button, LayoutObject& layout) {
    const std::optional<QString> path = layout.optionalText("Glyph");
    const int count = layout.optionalInteger("NumGlyphs").value_or(1);
    if (count != 1 && count != 2) {
        layout.fail("'NumGlyphs' must be 1 or 2");
    }
    if (!path) {
        return;
    }
    const QImage image(*path);
    if (image.isNull()) {
        layout.fail("the glyph '" + path->toStdString() + "' cannot be read");
    }
    const int width = image.width() / count;
    const QPixmap enabled = QPixmap::fromImage(image.copy(0, 0, width, image.height()));
    const QPixmap disabled =
        QPixmap::fromImage(image.copy((count - 1) * width, 0, width, image.height()));
    button.setGlyphs(enabled, disabled);
}

} // namespace

BitBtnPeer::BitBtnPeer(const ComponentSpec& component, LayoutObject& layout)
    : PushButtonPeer(component, std::make_unique<GlyphButton>(&component.parent),
                     layout.optionalCaption("Caption").value_or(QString())) {
    button().setCaption(caption());
    loadGlyph(button(), layout);
    button().setGlyphLayout(layout.choice<TButtonLayout>("Layout",
                                                         {{"blGlyphLeft", blGlyphLeft},
                                                          {"blGlyphRight", blGlyphRight},
                                                          {"blGlyphTop", blGlyphTop},
                                                          {"blGlyphBottom", blGlyphBottom}},
                                                         blGlyphLeft));
}

GlyphButton& BitBtnPeer::button() const {
    return static_cast<GlyphButton&>(widget());
}

TButtonLayout BitBtnPeer::layout() const {
    return button().glyphLayout();
}

void BitBtnPeer::setLayout(TButtonLayout layout) {
    button().setGlyphLayout(layout);
}

void BitBtnPeer::clicked() {
    auto& control = static_cast<TBitBtn&>(*this->control());
    if (control.OnClick) {
        control.OnClick(&control);
    }
}

} // namespace toolkit::qt
