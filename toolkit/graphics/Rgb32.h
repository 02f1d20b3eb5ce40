#pragma once

#include "toolkit/graphics/TColor.h"

#include <cstdint>

// The bitmap stores 0xFFRRGGBB words, the layout a screen image of 32-bit opaque pixels uses,
// so that it can be shown without conversion; colours cross into it only here.
namespace graphics {

inline constexpr std::uint32_t kOpaque = 0xFF000000u;

constexpr std::uint32_t toRgb32(TColor color) {
    const auto value = static_cast<std::uint32_t>(color);
    const std::uint32_t red = value & 0xFFu;
    const std::uint32_t green = (value >> 8) & 0xFFu;
    const std::uint32_t blue = (value >> 16) & 0xFFu;
    return kOpaque | red << 16 | green << 8 | blue;
}

constexpr TColor fromRgb32(std::uint32_t pixel) {
    const std::uint32_t red = (pixel >> 16) & 0xFFu;
    const std::uint32_t green = (pixel >> 8) & 0xFFu;
    const std::uint32_t blue = pixel & 0xFFu;
    return static_cast<TColor>(blue << 16 | green << 8 | red);
}

} // namespace graphics
