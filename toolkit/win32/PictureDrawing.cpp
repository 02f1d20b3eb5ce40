/*
 * Turns pictures of ARGB words into GDI bitmaps, to be blended onto a device context or made into
 * an icon. Both ways go through pixelBitmap and differ in the conversion: premultiplied for
 * AlphaBlend, unchanged for icons. For drawing, drawingFor picks the picture and its enlargement
 * for a whole scale, and drawPicture stretches it by that factor.
 */
#include "toolkit/win32/PictureDrawing.h"

#include "toolkit/win32/Font.h"

#include <algorithm>
#include <cmath>

namespace toolkit::win32 {
namespace {

constexpr int kBitsPerPixel = 32;

// Windows blends premultiplied pixels.
std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // Half-transparent 0x80FF4000 becomes 0x80802000: with alpha 128, red 255 * 128 / 255 is 128
    // and green 64 * 128 / 255 is 32. Rounding down keeps a channel from exceeding alpha.
    auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * alpha / 255) << shift; };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

// A top-down 32-bit bitmap of the picture's pixels, each passed through `convert`.
HBITMAP pixelBitmap(const graphics::Picture& picture, std::uint32_t (*convert)(std::uint32_t)) {
    const BITMAPINFO info = topDownInfo(picture.width, picture.height);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        // Rows of 32-bit pixels have no padding, so the pixels go over in one run; there must be
        // no more of them than width times height.
        std::transform(picture.pixels.begin(), picture.pixels.end(),
                       static_cast<std::uint32_t*>(bits), convert);
    }
    return bitmap;
}

std::uint32_t asItIs(std::uint32_t argb) {
    return argb;
}

} // namespace

BITMAPINFO topDownInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = kBitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

int wholeScale(const graphics::DeviceScale& scale) {
    // A ratio of 1.25 gives 1 and 1.5 gives 2; one below a half would round to 0, which the lower
    // bound lifts to 1.
    return std::max(1, static_cast<int>(std::lround(scale.ratio())));
}

void drawPicture(HDC context, int left, int top, const graphics::Picture& picture, int scale) {
    if (picture.width <= 0 || picture.height <= 0) {
        return;
    }
    const HDC memory = CreateCompatibleDC(context);
    const HBITMAP bitmap = pixelBitmap(picture, premultiplied);
    if (bitmap) {
        // The block ends `selected` before the bitmap is deleted, because GDI does not delete a
        // bitmap still selected into a context.
        const Selected selected(memory, bitmap);
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(context, left, top, picture.width * scale, picture.height * scale, memory, 0, 0,
                   picture.width, picture.height, blend);
    }
    if (bitmap) {
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
}

// The result points into `picture`, which must outlive it.
ScaledDrawing drawingFor(const layout::ScaledPicture& picture, int scale) {
    for (const layout::ScaledPicture::Drawn& drawn : picture.denser) {
        if (drawn.scale == scale) {
            return {drawn.picture, 1};
        }
    }
    return {picture.base, scale};
}

// Windows takes the colour bitmap's alpha as the icon's transparency; the mask then only
// needs to be there.
HICON iconOf(const graphics::Picture& picture) {
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = pixelBitmap(picture, asItIs);
    info.hbmMask = CreateBitmap(picture.width, picture.height, 1, 1, nullptr);
    const HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so these are still ours to delete.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return icon;
}

} // namespace toolkit::win32
