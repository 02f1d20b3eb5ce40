/*
 * Creates a GDI font for a point size and density and owns its handle, which moves between objects
 * but is never shared.
 */
#include "toolkit/win32/Font.h"

#include "toolkit/core/TFont.h"
#include "toolkit/registry/win32/WideText.h"

#include <algorithm>
#include <utility>

namespace toolkit::win32 {
namespace {

constexpr UINT kDesignDpi = 96;

} // namespace

FontHandle::FontHandle(const std::string& family, int points, UINT dpi) {
    LOGFONTW design{};
    // A negative height asks for the character height without internal leading. With 8 pt as 11
    // px, 120 dpi gives 11 * 120 / 96 = 13.75, rounded to 14.
    design.lfHeight = -MulDiv(TFont::PixelsFor(points), static_cast<int>(dpi), kDesignDpi);
    design.lfWeight = FW_NORMAL;
    design.lfCharSet = DEFAULT_CHARSET;
    design.lfQuality = DEFAULT_QUALITY;
    const std::wstring name = registry::wideText(family);
    // Longer names are cut to leave room for the terminator, which the zeroed structure already
    // holds.
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), LF_FACESIZE - 1),
                design.lfFaceName);
    font_ = CreateFontIndirectW(&design);
}

FontHandle::~FontHandle() {
    if (font_) {
        DeleteObject(font_);
    }
}

FontHandle::FontHandle(FontHandle&& other) noexcept : font_(std::exchange(other.font_, nullptr)) {}

FontHandle& FontHandle::operator=(FontHandle&& other) noexcept {
    // The old font goes to `other`, whose destructor deletes it.
    std::swap(font_, other.font_);
    return *this;
}

} // namespace toolkit::win32
