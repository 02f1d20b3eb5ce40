#pragma once

#include "toolkit/layout/FormSpecs.h"

namespace toolkit::layout {

class LayoutObject;

// Each reads its class's own properties of a component's layout object and checks them.

// `base` with the layout's "Font" object applied: {Name, Height, Charset, Color}.
FontSpec fontOverriddenBy(const FontSpec& base, LayoutObject& font);

LabelSpec readLabel(LayoutObject& layout);
ButtonSpec readButton(LayoutObject& layout);
// The glyphs drawn for denser screens are read up to the scale of `densestPixelRatio`.
GlyphButtonSpec readGlyphButton(LayoutObject& layout, double densestPixelRatio);
PanelSpec readPanel(LayoutObject& layout);
StatusBarSpec readStatusBar(LayoutObject& layout);
ImageSpec readImage(LayoutObject& layout);
MenuItemSpec readMenuItem(LayoutObject& layout);

} // namespace toolkit::layout
