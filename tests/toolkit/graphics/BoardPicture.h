#pragma once

#include "toolkit/graphics/TBitmap.h"

#include <algorithm>
#include <vector>

// The empty board the game draws: a blue picture with a black border and a white, black-rimmed
// hole in each of the 7 x 6 cells, drawn at the given pixel ratio.
struct BoardPicture {
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;

    explicit BoardPicture(int width, int height, double ratio = 1.0) : bitmap(width, height) {
        bitmap.SetPixelRatio(ratio);
        TCanvas& canvas = *bitmap.Canvas();
        canvas.Brush.Color = clBlue;
        canvas.Rectangle(0, 0, width, height);
        canvas.Brush.Color = clWhite;
        const int cellSize = std::min(width / kColumns, height / kRows);
        const int inset = cellSize / 8;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                canvas.Ellipse(column * cellSize + inset, row * cellSize + inset,
                               (column + 1) * cellSize - inset, (row + 1) * cellSize - inset);
            }
        }
    }

    // What reading each pixel gives, row by row.
    std::vector<TColor> pixels() const {
        std::vector<TColor> all;
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < bitmap.Width(); ++x) {
                all.push_back(bitmap.Pixel(x, y));
            }
        }
        return all;
    }

    TBitmap bitmap;
};
