#pragma once

#include "toolkit/TControl.h"

class TBitmap;
class TCanvas;

// A picture control. Its picture is either a bitmap that the program draws on through the
// canvas (created at the control's size on first use) or an image from the layout, such as an
// icon shown at its own size in the middle of the box.
class TImage : public TControl {
public:
    using TControl::TControl;

    TBitmap* Bitmap();
    TCanvas* Canvas();
};
