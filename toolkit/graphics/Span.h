#pragma once

#include <algorithm>

namespace graphics {

// The pixels left..right (both included) of one row; empty when left > right.
struct Span {
    int left = 0;
    int right = -1;

    bool empty() const { return left > right; }

    Span intersected(Span other) const {
        return {std::max(left, other.left), std::min(right, other.right)};
    }

    Span shrunk(int by) const { return {left + by, right - by}; }
};

} // namespace graphics
