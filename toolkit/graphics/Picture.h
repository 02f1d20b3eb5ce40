#pragma once

#include <cstdint>
#include <vector>

namespace graphics {

// A decoded image: rows from the top, `width` pixels to a row and no padding, each pixel an
// 0xAARRGGBB word with straight (not premultiplied) alpha; 0x00000000 is transparent.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool operator==(const Picture&) const = default;
};

} // namespace graphics
