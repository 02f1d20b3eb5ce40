#pragma once

#include <cstdint>

// A colour as the program names it: 0x00BBGGRR, red in the low byte. Only the bitmap converts
// it to the screen's pixel layout.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clGray = 0x808080;
