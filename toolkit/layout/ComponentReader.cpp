/*
 * Translates the properties of layout objects into the specs from which peers are made. Each
 * reader asks the layout object for its keys, supplies the default for an absent one and reports
 * values it cannot accept through the object's fail. Properties with no effect here are still
 * read, so that they count as known when the object is finished. The glyph reader also loads
 * picture files and cuts them into enabled and disabled images, at the base size and at the denser
 * scales a screen needs.
 */
#include "toolkit/layout/ComponentReader.h"

#include "toolkit/layout/LayoutFiles.h"
#include "toolkit/layout/LayoutObject.h"
#include "toolkit/layout/Shortcut.h"

#include <cmath>

namespace toolkit::layout {
namespace {

constexpr int kDesignPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// The layout gives a font's height as negative pixels at the design density.
int pointsForHeight(int height) {
    // Adding half the divisor rounds to the nearest point: -13 gives (936 + 48) / 96 = 10, where
    // plain division would give 9. The height has to be negative for this to hold, which
    // fontOverriddenBy checks.
    return (-height * kPointsPerInch + kDesignPixelsPerInch / 2) / kDesignPixelsPerInch;
}

std::string optionalCaption(LayoutObject& layout) {
    return layout.optionalCaption("Caption").value_or(std::string());
}

// The `index`-th of `count` images side by side, `count` dividing the width.
graphics::Picture imageOf(const graphics::Picture& strip, int count, int index) {
    const int width = strip.width / count;
    graphics::Picture image{width, strip.height, {}};
    for (int y = 0; y < strip.height; ++y) {
        // Rows are stored one after another, so the start is a full strip width per row plus the
        // offset of the image. In a strip 32 wide with 2 images, row 1 of image 1 starts at 32 +
        // 16 = 48 and takes 16 pixels.
        const auto row = strip.pixels.begin() + y * strip.width + index * width;
        image.pixels.insert(image.pixels.end(), row, row + width);
    }
    return image;
}

// The enabled image is the left one of `count`, the disabled one the right one.
void addImages(GlyphButtonSpec::Glyph& glyph, const graphics::Picture& strip, int count,
               int scale) {
    graphics::Picture enabled = imageOf(strip, count, 0);
    // With a count of 1 this is index 0 again, so the disabled image is a copy of the enabled one.
    graphics::Picture disabled = imageOf(strip, count, count - 1);
    if (scale == 1) {
        glyph.enabled.base = std::move(enabled);
        glyph.disabled.base = std::move(disabled);
        return;
    }
    // Both lists grow together and in rising scale, because the caller goes through the scales
    // upwards.
    glyph.enabled.denser.push_back({scale, std::move(enabled)});
    glyph.disabled.denser.push_back({scale, std::move(disabled)});
}

// The images drawn for denser screens sit beside the glyph ("glyph@2x.xpm"). They are read only
// when a screen needs them, so that a screen of ordinary density starts as fast as ever.
void addDenserImages(GlyphButtonSpec::Glyph& glyph, const std::string& path,
                     const graphics::Picture& base, int count, double densestPixelRatio,
                     LayoutObject& layout) {
    // Rounding up makes a ratio of 1.5 look for the images of scale 2. A ratio of 1 gives 1, and
    // the loop does not run at all.
    const int densest = static_cast<int>(std::ceil(densestPixelRatio));
    for (int scale = 2; scale <= densest; ++scale) {
        const std::string scaledPath = scaledPicturePath(path, scale);
        // A missing scale is no error, so a glyph may come with an image for scale 3 and none for
        // 2.
        if (!pictureExists(scaledPath)) {
            continue;
        }
        const graphics::Picture strip = readPicture(scaledPath, "glyph", layout);
        // The whole strips are compared: a base of 32 by 16 needs 64 by 32 at scale 2. That keeps
        // each image cut from the strip at the same multiple of its base image.
        if (strip.width != base.width * scale || strip.height != base.height * scale) {
            layout.fail("the glyph '" + scaledPath + "' is not " + std::to_string(scale) +
                        " times the size of '" + path + "'");
        }
        addImages(glyph, strip, count, scale);
    }
}

std::optional<GlyphButtonSpec::Glyph> readGlyph(LayoutObject& layout, double densestPixelRatio) {
    const std::optional<std::string> path = layout.optionalText("Glyph");
    // Read and checked even when there is no Glyph, so a bad count is reported in either case.
    const int count = layout.optionalInteger("NumGlyphs").value_or(1);
    if (count != 1 && count != 2) {
        layout.fail("'NumGlyphs' must be 1 or 2");
    }
    if (!path) {
        return std::nullopt;
    }
    const graphics::Picture strip = readPicture(*path, "glyph", layout);
    GlyphButtonSpec::Glyph glyph;
    // The base images go in first; the denser ones are measured against the same strip.
    addImages(glyph, strip, count, 1);
    addDenserImages(glyph, *path, strip, count, densestPixelRatio, layout);
    return glyph;
}

Bevel bevel(LayoutObject& layout, const std::string& key, Bevel fallback) {
    return layout.choice<Bevel>(
        key, {{"bvNone", Bevel::none}, {"bvLowered", Bevel::lowered}, {"bvRaised", Bevel::raised}},
        fallback);
}

} // namespace

FontSpec fontOverriddenBy(const FontSpec& base, LayoutObject& font) {
    // Starts from a copy, so a key missing from the Font object leaves the inherited value in
    // place.
    FontSpec result = base;
    if (auto name = font.optionalText("Name")) {
        result.family = std::move(*name);
    }
    if (const auto height = font.optionalInteger("Height")) {
        // Zero is refused along with positive heights, as it would come out as a font of 0 points.
        if (*height >= 0) {
            font.fail("'Height' must be negative (pixels)");
        }
        result.points = pointsForHeight(*height);
    }
    // The window system picks the script from the text; the window text colour is its own.
    font.choice<int>("Charset", {{"DEFAULT_CHARSET", 0}}, 0);
    font.choice<int>("Color", {{"clWindowText", 0}}, 0);
    // The Font object is separate from the component's own, so it is finished here, after its last
    // key.
    font.finish();
    return result;
}

LabelSpec readLabel(LayoutObject& layout) {
    LabelSpec label;
    label.autoSize = layout.boolean("AutoSize", true);
    label.alignment =
        layout.choice<HorizontalAlignment>("Alignment",
                                           {{"taLeftJustify", HorizontalAlignment::left},
                                            {"taCenter", HorizontalAlignment::centre},
                                            {"taRightJustify", HorizontalAlignment::right}},
                                           HorizontalAlignment::left);
    label.layout = layout.choice<VerticalAlignment>("Layout",
                                                    {{"tlTop", VerticalAlignment::top},
                                                     {"tlCenter", VerticalAlignment::centre},
                                                     {"tlBottom", VerticalAlignment::bottom}},
                                                    VerticalAlignment::top);
    label.wordWrap = layout.boolean("WordWrap", false);
    // A missing caption becomes an empty string, not an error.
    label.caption = optionalCaption(layout);
    return label;
}

ButtonSpec readButton(LayoutObject& layout) {
    ButtonSpec button;
    button.caption = optionalCaption(layout);
    button.isDefault = layout.boolean("Default", false);
    button.isCancel = layout.boolean("Cancel", false);
    // Without the property the button carries mrNone.
    button.modalResult = layout.optionalInteger("ModalResult").value_or(mrNone);
    return button;
}

GlyphButtonSpec readGlyphButton(LayoutObject& layout, double densestPixelRatio) {
    GlyphButtonSpec button;
    button.caption = optionalCaption(layout);
    button.glyph = readGlyph(layout, densestPixelRatio);
    // This "Layout" places the glyph beside the caption; a label uses the same key for its
    // vertical alignment, with other values.
    button.layout = layout.choice<TButtonLayout>("Layout",
                                                 {{"blGlyphLeft", blGlyphLeft},
                                                  {"blGlyphRight", blGlyphRight},
                                                  {"blGlyphTop", blGlyphTop},
                                                  {"blGlyphBottom", blGlyphBottom}},
                                                 blGlyphLeft);
    return button;
}

PanelSpec readPanel(LayoutObject& layout) {
    PanelSpec panel;
    panel.outer = bevel(layout, "BevelOuter", Bevel::raised);
    panel.inner = bevel(layout, "BevelInner", Bevel::none);
    // The panel shows its parent's background either way.
    layout.boolean("ParentColor", true);
    panel.caption = optionalCaption(layout);
    return panel;
}

StatusBarSpec readStatusBar(LayoutObject& layout) {
    // A single enumerator is enough, since the value is not used and the bottom edge is the one
    // listed choice.
    enum class Align { bottom };
    layout.choice<Align>("Align", {{"alBottom", Align::bottom}}, Align::bottom);
    // Leaving the property out counts as true, so only an explicit false is refused.
    if (!layout.boolean("SimplePanel", true)) {
        layout.fail("only 'SimplePanel' true is supported");
    }
    StatusBarSpec bar;
    bar.sizeGrip = layout.boolean("SizeGrip", true);
    bar.simpleText = layout.optionalCaption("SimpleText").value_or(std::string());
    return bar;
}

ImageSpec readImage(LayoutObject& layout) {
    ImageSpec image;
    image.centred = layout.boolean("Center", false);
    // Without a path the picture member keeps its default.
    if (const auto path = layout.optionalText("Picture")) {
        image.picture = readPicture(*path, "picture", layout);
    }
    return image;
}

MenuItemSpec readMenuItem(LayoutObject& layout) {
    MenuItemSpec item;
    item.name = layout.text("name");
    item.caption = layout.caption("Caption");
    item.shortcutText = layout.optionalText("ShortCut").value_or(std::string());
    // An empty text is treated like an absent shortcut and is not parsed. Otherwise the spec
    // carries both the text as written and its parsed form.
    if (!item.shortcutText.empty()) {
        item.shortcut = parseShortcut(item.shortcutText);
        if (!item.shortcut) {
            layout.fail("'ShortCut' cannot be '" + item.shortcutText + "'");
        }
    }
    item.checked = layout.boolean("Checked", false);
    item.visible = layout.boolean("Visible", true);
    item.enabled = layout.boolean("Enabled", true);
    return item;
}

} // namespace toolkit::layout
