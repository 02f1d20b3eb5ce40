#pragma once

#include "toolkit/graphics/Picture.h"
#include "toolkit/layout/LayoutObject.h"

#include <string>
#include <string_view>

// The program's layouts and pictures in its embedded store, as layouts name them: a picture by
// its path ":/images/<file>", a layout by its form's name.
namespace toolkit::layout {

// The root object of the layout ":/layouts/<layout>.json"; an Exception that names the file
// when it is missing or no JSON object.
LayoutObject readLayout(std::string_view layout);

bool pictureExists(const std::string& path);
// The picture at `path`; a layout error of `layout` naming it as "the <what> '<path>'" when it
// is missing or no image.
graphics::Picture readPicture(const std::string& path, const std::string& what,
                              const LayoutObject& layout);

// Where the picture at `path` keeps its image for `scale` device pixels to the pixel:
// ":/images/glyph.xpm" at 2 is ":/images/glyph@2x.xpm".
std::string scaledPicturePath(const std::string& path, int scale);

} // namespace toolkit::layout
