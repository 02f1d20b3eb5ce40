/*
 * Paints a push button in two layers: the style draws the bare face, then caption and glyph go on
 * top where place() puts them. The setters only store their value and call update(), so
 * paintEvent() works out the whole arrangement afresh from the current state.
 */
#include "toolkit/qt/GlyphButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace toolkit::qt {
namespace {

// Between caption and glyph, as the layouts were designed.
constexpr int kSpacing = 4;

struct Placement {
    QRect text;
    QPoint glyph;
};

// Caption and glyph as one group centred in the button, the glyph on the side `layout` names.
Placement place(const QRect& area, QSize text, QSize glyph, TButtonLayout layout) {
    // The gap counts only between two parts that both have a size, so a lone caption or glyph is
    // centred by itself.
    const int spacing = text.isEmpty() || glyph.isEmpty() ? 0 : kSpacing;
    const bool vertical = layout == blGlyphTop || layout == blGlyphBottom;
    const bool glyphFirst = layout == blGlyphTop || layout == blGlyphLeft;
    if (vertical) {
        const int top = area.top() + (area.height() - text.height() - spacing - glyph.height()) / 2;
        const int textTop = glyphFirst ? top + glyph.height() + spacing : top;
        const int glyphTop = glyphFirst ? top : top + text.height() + spacing;
        return {QRect(area.left(), textTop, area.width(), text.height()),
                QPoint(area.left() + (area.width() - glyph.width()) / 2, glyphTop)};
    }
    // With an area 100 wide at 0, a caption of 40 and a glyph of 16, the group starts at (100 - 40
    // - 4 - 16) / 2 = 20; for blGlyphLeft the glyph is at 20 and the caption at 40.
    const int left = area.left() + (area.width() - text.width() - spacing - glyph.width()) / 2;
    const int textLeft = glyphFirst ? left + glyph.width() + spacing : left;
    const int glyphLeft = glyphFirst ? left : left + text.width() + spacing;
    return {QRect(textLeft, area.top(), text.width(), area.height()),
            QPoint(glyphLeft, area.top() + (area.height() - glyph.height()) / 2)};
}

} // namespace

GlyphButton::GlyphButton(QWidget* parent) : QPushButton(parent) {}

void GlyphButton::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void GlyphButton::setGlyphs(ScaledPicture enabled, ScaledPicture disabled) {
    enabledGlyph_ = std::move(enabled);
    disabledGlyph_ = std::move(disabled);
    update();
}

void GlyphButton::setGlyphLayout(TButtonLayout layout) {
    layout_ = layout;
    update();
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are emptied so that the style draws neither under the ones painted below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    // A pressed button shows its face one pixel down and right.
    const QRect area = isDown() ? rect().translated(1, 1) : rect();
    const ScaledPicture& glyph = isEnabled() ? enabledGlyph_ : disabledGlyph_;
    // Measured with the same mnemonic flag as it is drawn with, so the & marker adds no width.
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, caption_);
    const Placement placement = place(area, textSize, glyph.size(), layout_);
    painter.drawItemText(placement.text, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                         isEnabled(), caption_, QPalette::ButtonText);
    painter.drawPixmap(placement.glyph, glyph.forRatio(devicePixelRatioF()));
}

} // namespace toolkit::qt
