#include "toolkit/qt/BitBtnPeer.h"

#include "toolkit/core/TBitBtn.h"
#include "toolkit/qt/GlyphButton.h"
#include "toolkit/qt/LayoutObject.h"
#include "toolkit/qt/ScaledPicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <string>

namespace toolkit::qt {
namespace {

struct GlyphPair {
    QPixmap enabled;
    QPixmap disabled;
};

// The enabled image is the left one of `count`, the disabled one the right one.
GlyphPair splitGlyphs(const QImage& image, int count) {
    const int width = image.width() / count;
    return {QPixmap::fromImage(image.copy(0, 0, width, image.height())),
            QPixmap::fromImage(image.copy((count - 1) * width, 0, width, image.height()))};
}

QImage readGlyph(const QString& path, LayoutObject& layout) {
    const QImage image(path);
    if (image.isNull()) {
        layout.fail("the glyph '" + path.toStdString() + "' cannot be read");
    }
    return image;
}

// The images drawn for denser screens sit beside the glyph ("glyph@2x.xpm"). They are read only
// when a screen needs them, so that a screen of ordinary density starts as fast as ever.
void addDenserGlyphs(ScaledPicture& enabled, ScaledPicture& disabled, const QString& path,
                     const QImage& base, int count, LayoutObject& layout) {
    const int densest = static_cast<int>(std::ceil(qGuiApp->devicePixelRatio()));
    for (int scale = 2; scale <= densest; ++scale) {
        const QString scaledPath = scaledPicturePath(path, scale);
        if (!QFile::exists(scaledPath)) {
            continue;
        }
        const QImage image = readGlyph(scaledPath, layout);
        if (image.size() != base.size() * scale) {
            layout.fail("the glyph '" + scaledPath.toStdString() + "' is not " +
                        std::to_string(scale) + " times the size of '" + path.toStdString() + "'");
        }
        const GlyphPair scaled = splitGlyphs(image, count);
        enabled.addScale(scaled.enabled, scale);
        disabled.addScale(scaled.disabled, scale);
    }
}

void loadGlyph(GlyphButton& button, LayoutObject& layout) {
    const std::optional<QString> path = layout.optionalText("Glyph");
    const int count = layout.optionalInteger("NumGlyphs").value_or(1);
    if (count != 1 && count != 2) {
        layout.fail("'NumGlyphs' must be 1 or 2");
    }
    if (!path) {
        return;
    }
    const QImage image = readGlyph(*path, layout);
    const GlyphPair base = splitGlyphs(image, count);
    ScaledPicture enabled(base.enabled);
    ScaledPicture disabled(base.disabled);
    addDenserGlyphs(enabled, disabled, *path, image, count, layout);
    button.setGlyphs(std::move(enabled), std::move(disabled));
}

} // namespace

BitBtnPeer::BitBtnPeer(const ComponentSpec& component, LayoutObject& layout)
    : PushButtonPeer(component, std::make_unique<GlyphButton>(&component.parent),
                     layout.optionalCaption("Caption").value_or(QString())) {
    button().setCaption(captionText());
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
