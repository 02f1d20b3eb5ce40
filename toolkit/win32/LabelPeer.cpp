/*
 * Wraps a static text control and, with autoSize, keeps its box fitted to the caption. A new
 * caption, geometry or font ends in fitToText(), which measures the text with textSize() and
 * resizes through the base class. Boxes are in layout pixels; measuring converts to device pixels
 * and back.
 */
#include "toolkit/win32/LabelPeer.h"

#include "toolkit/registry/win32/WideText.h"

#include <cmath>

namespace toolkit::win32 {
namespace {

DWORD styleOf(const layout::LabelSpec& design) {
    DWORD style = kControlStyle | SS_NOPREFIX;
    switch (design.alignment) {
    case layout::HorizontalAlignment::left:
        // SS_LEFT breaks lines at the box's width; SS_LEFTNOWORDWRAP cuts them off there.
        style |= design.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
        break;
    case layout::HorizontalAlignment::centre:
        style |= SS_CENTER;
        break;
    case layout::HorizontalAlignment::right:
        style |= SS_RIGHT;
        break;
    }
    // Windows centres a static text vertically only as one line.
    if (design.layout == layout::VerticalAlignment::centre && !design.wordWrap) {
        style |= SS_CENTERIMAGE;
    }
    return style;
}

} // namespace

LabelPeer::LabelPeer(HWND parent, const layout::ControlSpec& control,
                     const layout::LabelSpec& label)
    : WindowPeer(control.name, control.font), spec_(label) {
    // Created without a size; the box comes later through setGeometry().
    attach(CreateWindowExW(0, L"STATIC", registry::wideText(spec_.caption).c_str(), styleOf(spec_),
                           0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr));
}

std::string LabelPeer::caption() const {
    return spec_.caption;
}

void LabelPeer::setCaption(const std::string& caption) {
    spec_.caption = caption;
    SetWindowTextW(handle(), registry::wideText(spec_.caption).c_str());
    fitToText();
}

void LabelPeer::setGeometry(const Rect& geometry) {
    WindowPeer::setGeometry(geometry);
    fitToText();
}

void LabelPeer::fontChanged() {
    WindowPeer::fontChanged();
    fitToText();
}

// The text's size in the layout's pixels, measured with the window's font at its density.
Size LabelPeer::textSize(int wrapWidth) const {
    const HDC context = GetDC(handle());
    const Selected font(context, fontHandle());
    const std::wstring text = registry::wideText(spec_.caption);
    const double ratio = scale().ratio();
    RECT box{0, 0, static_cast<LONG>(std::lround(wrapWidth * ratio)), 0};
    const UINT format = DT_CALCRECT | DT_NOPREFIX | (spec_.wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
    // DT_CALCRECT adjusts the box and draws nothing. An empty caption is measured as a space, so
    // it keeps the height of a line while its width is reported as 0.
    DrawTextW(context, text.empty() ? L" " : text.c_str(), -1, &box, format);
    ReleaseDC(handle(), context);
    // Rounded up so that the text is not clipped: 100 device pixels at ratio 1.5 give 67, not 66.
    const int width = text.empty() ? 0 : static_cast<int>(std::ceil(box.right / ratio));
    return {width, static_cast<int>(std::ceil(box.bottom / ratio))};
}

// A wrapping label keeps its width and takes the height of its lines.
void LabelPeer::fitToText() {
    // Measuring needs the window's device context and font, so nothing is fitted before there is a
    // window.
    if (!spec_.autoSize || !handle()) {
        return;
    }
    Rect box = geometry();
    const Size text = textSize(box.width);
    if (!spec_.wordWrap) {
        box.width = text.width;
    }
    box.height = text.height;
    if (box != geometry()) {
        // The base version, because this class's own would call fitToText() again.
        WindowPeer::setGeometry(box);
    }
}

} // namespace toolkit::win32
