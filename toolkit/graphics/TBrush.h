#pragma once

#include "toolkit/graphics/TColor.h"

// What a canvas paints the inside of a shape and a flood fill with.
struct TBrush {
    TColor Color = clWhite;
};
