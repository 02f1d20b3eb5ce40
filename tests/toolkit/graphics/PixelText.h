#pragma once

#include "toolkit/graphics/TBitmap.h"

#include <string>

// A region of a bitmap as text, one character a pixel, to print beside a failed check.
inline char pixelLetter(TColor color) {
    switch (color) {
    case clBlack:
        return '#';
    case clWhite:
        return '.';
    case clBlue:
        return 'b';
    case clRed:
        return 'r';
    case clYellow:
        return 'y';
    default:
        return '?';
    }
}

inline std::string regionText(const TBitmap& bitmap, int left, int top, int right, int bottom) {
    std::string text = "\n";
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            text += pixelLetter(bitmap.Pixel(x, y));
        }
        text += '\n';
    }
    return text;
}
