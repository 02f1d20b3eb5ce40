#pragma once

#include "toolkit/core/TControl.h"

#include <string>

// A line of plain text; alignment, auto-size and word wrap come from the layout.
class TLabel : public TControl {
public:
    using TControl::TControl;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
};
