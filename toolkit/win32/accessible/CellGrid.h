#pragma once

#include "toolkit/backend/Geometry.h"

#include <optional>

namespace toolkit::win32::accessible {

inline bool contains(const Rect& box, const Point& point) {
    return point.x >= box.left && point.y >= box.top && point.x < box.left + box.width &&
           point.y < box.top + box.height;
}

// Where a step from one cell leads.
enum class Step { up, down, left, right, next, previous };

// A table of cells of one size, as assistive technology numbers them: child 0 is the table
// itself, children 1 to rows × columns its cells in reading order (the top row first, each row
// from the left), as the Qt backend orders them.
struct CellGrid {
    int rows = 0;
    int columns = 0;

    long cellCount() const { return static_cast<long>(rows) * columns; }
    bool isCell(long child) const { return child >= 1 && child <= cellCount(); }
    int rowOf(long child) const { return static_cast<int>((child - 1) / columns); }
    int columnOf(long child) const { return static_cast<int>((child - 1) % columns); }
    long childAt(int row, int column) const {
        return 1 + static_cast<long>(row) * columns + column;
    }

    // The cell a step from `child` reaches; none at the table's edge.
    std::optional<long> neighbour(long child, Step step) const;
    // The cells share `whole` evenly, the remainders of the division spread among them.
    Rect cellBox(const Rect& whole, long child) const;
    // The cell under `point`; none outside `whole`.
    std::optional<long> cellUnder(const Rect& whole, const Point& point) const;
};

} // namespace toolkit::win32::accessible
