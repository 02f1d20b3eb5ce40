#pragma once

#include "toolkit/win32/WindowsApi.h"
#include "toolkit/win32/accessible/CellGrid.h"

#include <functional>
#include <string>

namespace toolkit::win32::accessible {

// Names one cell; row 0 is the top row, column 0 the left one.
using CellName = std::function<std::string(int row, int column)>;

// What a picture window tells assistive technology: its name and description, and, with a grid,
// the cells it shows and their names. Without a grid the picture is a graphic.
struct TableContents {
    HWND window = nullptr;
    CellGrid grid;
    CellName cellName;
    std::string name;
    std::string description;

    bool isTable() const { return grid.cellCount() > 0 && cellName; }
    std::string nameOf(long cell) const { return cellName(grid.rowOf(cell), grid.columnOf(cell)); }
};

} // namespace toolkit::win32::accessible
