#pragma once

#include "toolkit/TBitBtn.h"

#include <QPixmap>
#include <QPushButton>

namespace toolkit::qt {

// A push button that paints its caption (with the mnemonic underlined) and a glyph beside it
// in any of the four layouts; QPushButton itself only puts an icon left of the text. The glyph
// has its own image for the disabled state.
class GlyphButton : public QPushButton {
public:
    explicit GlyphButton(QWidget* parent);

    void setCaption(const QString& caption);
    void setGlyphs(QPixmap enabled, QPixmap disabled);
    TButtonLayout glyphLayout() const { return layout_; }
    void setGlyphLayout(TButtonLayout layout);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QPixmap enabledGlyph_;
    QPixmap disabledGlyph_;
    TButtonLayout layout_ = blGlyphLeft;
};

} // namespace toolkit::qt
