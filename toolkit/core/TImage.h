#pragma once

#include "toolkit/core/TControl.h"

#include <functional>
#include <string>

class TBitmap;
class TCanvas;

// Names one cell of a picture that shows a table; row 0 is the top row, column 0 the left one.
using TCellNameEvent = std::function<std::string(int Row, int Column)>;

// A picture control. Its picture is either a bitmap that the program draws on through the
// canvas (created at the control's size on first use) or an image from the layout, such as an
// icon shown at its own size in the middle of the box.
class TImage : public TControl {
public:
    using TControl::TControl;

    TBitmap* Bitmap();
    TCanvas* Canvas();

    // The picture shows a table of `rows` by `columns` cells of one size: screen readers see a
    // table whose cells `cellName` names, and once the picture has changed they hear of each
    // cell whose name has. Set once, before the picture is shown.
    void SetAccessibleTable(int rows, int columns, TCellNameEvent cellName);
};
