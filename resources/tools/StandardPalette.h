#pragma once

#include <QRgb>
#include <array>
#include <optional>

// The standard 16-colour palette in its Windows order: the colours a 4-bit icon or bitmap may
// use, indexed as they are stored.
inline constexpr std::array<QRgb, 16> standardPalette{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// The palette index of an opaque colour, or nothing when the colour is not one of the 16.
std::optional<int> standardPaletteIndex(QRgb colour);
