#pragma once

#include "toolkit/core/TControl.h"

// A container with optional inner and outer bevels, as the layout sets them.
class TPanel : public TControl {
public:
    using TControl::TControl;
};
