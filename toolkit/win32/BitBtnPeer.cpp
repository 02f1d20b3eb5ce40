/*
 * Draws a push button with caption and glyph by hand. The button is created owner-drawn, and
 * drawItem paints in layers: the face, then the contents, then the focus frame. The item state
 * passed in with each drawing decides how the button looks, while the glyph images and the layout
 * are kept in the peer. arrange only computes positions and draws nothing.
 */
#include "toolkit/win32/BitBtnPeer.h"

#include "toolkit/registry/win32/WideText.h"

#include <cmath>
#include <uxtheme.h>
#include <vssym32.h>

namespace toolkit::win32 {
namespace {

// Between caption and glyph, and inside the face around the focus frame, as designed.
constexpr int kSpacing = 4;
constexpr int kFocusInset = 3;

struct Placement {
    RECT text;
    POINT glyph;
};

// Caption and glyph as one group centred in `area`, the glyph on the side `layout` names.
Placement arrange(const RECT& area, SIZE text, SIZE glyph, int spacing, TButtonLayout layout) {
    // A gap makes sense only between two things; with the caption or the glyph missing, it would
    // push the other off centre.
    if (text.cx == 0 || glyph.cx == 0) {
        spacing = 0;
    }
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    const bool glyphFirst = layout == blGlyphTop || layout == blGlyphLeft;
    if (layout == blGlyphTop || layout == blGlyphBottom) {
        const LONG top = area.top + (height - text.cy - spacing - glyph.cy) / 2;
        const LONG textTop = glyphFirst ? top + glyph.cy + spacing : top;
        const LONG glyphTop = glyphFirst ? top : top + text.cy + spacing;
        // The text box spans the full width here, and the full height in the side-by-side case
        // below; DT_CENTER and DT_VCENTER in drawContents do the rest of the centring.
        return {{area.left, textTop, area.right, textTop + text.cy},
                {area.left + (width - glyph.cx) / 2, glyphTop}};
    }
    // In an area of 100 by 30 with a 40 wide text, a 16 by 16 glyph on the left and a spacing of
    // 4, the group starts at (100 - 40 - 4 - 16) / 2 = 20: glyph at 20, text from 40 to 80, glyph
    // top at 7.
    const LONG left = area.left + (width - text.cx - spacing - glyph.cx) / 2;
    const LONG textLeft = glyphFirst ? left + glyph.cx + spacing : left;
    const LONG glyphLeft = glyphFirst ? left : left + text.cx + spacing;
    return {{textLeft, area.top, textLeft + text.cx, area.bottom},
            {glyphLeft, area.top + (height - glyph.cy) / 2}};
}

// The order of the tests is the precedence: disabled hides pressed, and pressed hides focused. A
// focused button takes the look of a default one.
int themeState(const DRAWITEMSTRUCT& item) {
    if (item.itemState & ODS_DISABLED) {
        return PBS_DISABLED;
    }
    if (item.itemState & ODS_SELECTED) {
        return PBS_PRESSED;
    }
    return item.itemState & ODS_FOCUS ? PBS_DEFAULTED : PBS_NORMAL;
}

} // namespace

// The base class reads the caption before the members are initialised, and only the glyph is moved
// out of `button`, so the layout can still be read after it.
BitBtnPeer::BitBtnPeer(HWND parent, FormPeer& form, const layout::ControlSpec& control,
                       layout::GlyphButtonSpec button)
    : PushButtonPeer(parent, form, control, button.caption, BS_OWNERDRAW),
      glyphs_(std::move(button.glyph)), layout_(button.layout) {}

void BitBtnPeer::setLayout(TButtonLayout layout) {
    layout_ = layout;
    // The new layout shows with the next paint, when drawContents reads layout_ again.
    InvalidateRect(handle(), nullptr, TRUE);
}

void BitBtnPeer::clicked() {
    auto& button = static_cast<TBitBtn&>(*control());
    if (button.OnClick) {
        button.OnClick(&button);
    }
}

bool BitBtnPeer::drawItem(const DRAWITEMSTRUCT& item) {
    drawFace(item);
    drawContents(item);
    // The frame comes last because the face would cover it. DrawFocusRect inverts pixels, so it
    // relies on the face having just been painted afresh.
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT frame = item.rcItem;
        InflateRect(&frame, -kFocusInset, -kFocusInset);
        DrawFocusRect(item.hDC, &frame);
    }
    return true;
}

void BitBtnPeer::drawFace(const DRAWITEMSTRUCT& item) const {
    RECT face = item.rcItem;
    // OpenThemeData gives null when no visual style applies, and the classic frame below is drawn
    // instead.
    if (const HTHEME theme = OpenThemeData(handle(), L"BUTTON")) {
        // A themed face can be partly transparent, as at rounded corners, so what lies behind the
        // button has to be painted first.
        DrawThemeParentBackground(handle(), item.hDC, &face);
        DrawThemeBackground(theme, item.hDC, BP_PUSHBUTTON, themeState(item), &face, nullptr);
        CloseThemeData(theme);
        return;
    }
    UINT state = DFCS_BUTTONPUSH;
    state |= item.itemState & ODS_SELECTED ? DFCS_PUSHED : 0;
    state |= item.itemState & ODS_DISABLED ? DFCS_INACTIVE : 0;
    DrawFrameControl(item.hDC, &face, DFC_BUTTON, state);
}

// A pressed button shows its face one pixel down and right.
void BitBtnPeer::drawContents(const DRAWITEMSTRUCT& item) const {
    const bool enabled = !(item.itemState & ODS_DISABLED);
    const int ratio = wholeScale(scale());
    RECT area = item.rcItem;
    if (item.itemState & ODS_SELECTED) {
        OffsetRect(&area, 1, 1);
    }
    const std::wstring text = registry::wideText(caption());
    // The font must be selected before measuring, since DT_CALCRECT uses the context's current
    // font; it stays selected until the function ends.
    const Selected font(item.hDC, fontHandle());
    RECT measured{0, 0, 0, 0};
    DrawTextW(item.hDC, text.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    const std::optional<ScaledDrawing> glyph =
        glyphs_ ? std::optional(drawingFor(enabled ? glyphs_->enabled : glyphs_->disabled, ratio))
                : std::nullopt;
    const SIZE glyphSize = glyph ? glyph->size() : SIZE{0, 0};
    // The gap is multiplied by the same ratio that the glyph's drawing is made with, so the two
    // keep their proportion.
    const Placement placement =
        arrange(area, {measured.right, measured.bottom}, glyphSize, kSpacing * ratio, layout_);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    RECT textBox = placement.text;
    // DT_HIDEPREFIX leaves out the mnemonic's underline but still treats the '&' as a prefix, so
    // the text keeps its measured width.
    const UINT prefix = item.itemState & ODS_NOACCEL ? DT_HIDEPREFIX : 0;
    DrawTextW(item.hDC, text.c_str(), -1, &textBox,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | prefix);
    if (glyph) {
        glyph->draw(item.hDC, placement.glyph.x, placement.glyph.y);
    }
}

} // namespace toolkit::win32
