#pragma once

#include "toolkit/graphics/Picture.h"

#include <stdexcept>
#include <string_view>

namespace graphics {

// An XPM image that cannot be decoded; the message names the line ("line 5: ...").
class XpmError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes an XPM image (the C source form, "/* XPM */" first): its values line
// "width height colours characters-per-pixel" (a hot spot may follow), one line per colour
// with its "c" colour, "#RGB", "#RRGGBB" or "None" (transparent), and a line per row of
// pixels. Colour names and extensions are not supported; anything else wrong is an XpmError.
Picture decodeXpm(std::string_view text);

} // namespace graphics
