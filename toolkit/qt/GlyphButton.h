#pragma once

#include "toolkit/core/TBitBtn.h"
#include "toolkit/qt/ScaledPicture.h"

#include <QPushButton>

namespace toolkit::qt {

// A push button that paints its caption (with the mnemonic underlined) and a glyph beside it
// in any of the four layouts; QPushButton itself only puts an icon left of the text. The glyph
// has its own image for the disabled state, and is shown at the screen's density: drawn for it
// when the glyph has an image at that scale, otherwise as ScaledPicture gives it.
class GlyphButton : public QPushButton {
public:
    explicit GlyphButton(QWidget* parent);

    void setCaption(const QString& caption);
    void setGlyphs(ScaledPicture enabled, ScaledPicture disabled);
    TButtonLayout glyphLayout() const { return layout_; }
    void setGlyphLayout(TButtonLayout layout);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    ScaledPicture enabledGlyph_;
    ScaledPicture disabledGlyph_;
    TButtonLayout layout_ = blGlyphLeft;
};

} // namespace toolkit::qt
