#pragma once

#include "toolkit/core/TControl.h"

#include <string>

enum TButtonLayout { blGlyphLeft = 0, blGlyphRight = 1, blGlyphTop = 2, blGlyphBottom = 3 };

// A push button with a caption (an "&" marks the mnemonic: Alt with that key presses it) and a
// glyph of two images side by side: the left one shown while enabled, the right one while disabled.
class TBitBtn : public TControl {
public:
    using TControl::TControl;

    std::string Caption() const;
    TButtonLayout Layout() const;
    void SetLayout(TButtonLayout layout);

    // Presses the button as a click would: only while it is enabled and shown.
    void Click();

    TNotifyEvent OnClick;
};
