#include "toolkit/win32/accessible/CellGrid.h"

namespace toolkit::win32::accessible {
namespace {

// The edge of part `index` of `count` equal parts of `length` pixels, from its start.
int partEdge(int length, int index, int count) {
    return static_cast<int>(static_cast<long long>(length) * index / count);
}

// The part of `count` equal parts of `length` that `offset` lies in.
int partAt(int length, int offset, int count) {
    int part = static_cast<int>(static_cast<long long>(offset) * count / length);
    // The rounding down of the edges can leave an offset one part further on.
    while (partEdge(length, part + 1, count) <= offset) {
        ++part;
    }
    return part;
}

} // namespace

std::optional<long> CellGrid::neighbour(long child, Step step) const {
    int row = rowOf(child);
    int column = columnOf(child);
    switch (step) {
    case Step::next:
        return child < cellCount() ? std::optional(child + 1) : std::nullopt;
    case Step::previous:
        return child > 1 ? std::optional(child - 1) : std::nullopt;
    case Step::up:
        --row;
        break;
    case Step::down:
        ++row;
        break;
    case Step::left:
        --column;
        break;
    case Step::right:
        ++column;
        break;
    }
    if (row < 0 || row >= rows || column < 0 || column >= columns) {
        return std::nullopt;
    }
    return childAt(row, column);
}

Rect CellGrid::cellBox(const Rect& whole, long child) const {
    const int row = rowOf(child);
    const int column = columnOf(child);
    const int left = partEdge(whole.width, column, columns);
    const int top = partEdge(whole.height, row, rows);
    return {whole.left + left, whole.top + top, partEdge(whole.width, column + 1, columns) - left,
            partEdge(whole.height, row + 1, rows) - top};
}

std::optional<long> CellGrid::cellUnder(const Rect& whole, const Point& point) const {
    if (cellCount() == 0 || !contains(whole, point)) {
        return std::nullopt;
    }
    return childAt(partAt(whole.height, point.y - whole.top, rows),
                   partAt(whole.width, point.x - whole.left, columns));
}

} // namespace toolkit::win32::accessible
