#pragma once

#include "toolkit/graphics/TColor.h"

// What a canvas draws outlines and lines with. A width below 1 draws as 1.
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};
