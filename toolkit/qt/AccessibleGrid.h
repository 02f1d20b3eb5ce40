#pragma once

#include <functional>
#include <string>

namespace toolkit::qt {

// A picture seen by assistive technology as a table of cells of one size, each named by
// `cellName(row, column)`, row 0 at the top.
struct AccessibleGrid {
    int rows = 0;
    int columns = 0;
    std::function<std::string(int row, int column)> cellName;
};

} // namespace toolkit::qt
