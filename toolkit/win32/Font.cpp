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
    LOGFONTW spec{};
    spec.lfHeight = -MulDiv(TFont::PixelsFor(points), static_cast<int>(dpi), kDesignDpi);
    spec.lfWeight = FW_NORMAL;
    spec.lfCharSet = DEFAULT_CHARSET;
    spec.lfQuality = DEFAULT_QUALITY;
    const std::wstring name = registry::wideText(family);
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), LF_FACESIZE - 1), spec.lfFaceName);
    font_ = CreateFontIndirectW(&spec);
}

FontHandle::~FontHandle() {
    if (font_) {
        DeleteObject(font_);
    }
}

FontHandle::FontHandle(FontHandle&& other) noexcept : font_(std::exchange(other.font_, nullptr)) {}

FontHandle& FontHandle::operator=(FontHandle&& other) noexcept {
    std::swap(font_, other.font_);
    return *this;
}

} // namespace toolkit::win32
