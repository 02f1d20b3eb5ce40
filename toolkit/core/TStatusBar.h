#pragma once

#include "toolkit/core/TControl.h"

#include <string>

// A status bar in simple-text mode: one text area, kept until the program changes it.
class TStatusBar : public TControl {
public:
    using TControl::TControl;

    std::string SimpleText() const;
    void SetSimpleText(const std::string& text);
};
