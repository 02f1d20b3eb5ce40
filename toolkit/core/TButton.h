#pragma once

#include "toolkit/core/TControl.h"

#include <string>

// A plain push button of a dialog. A default button is pressed by Enter; a button with a modal
// result ends the modal showing of its form with that result.
class TButton : public TControl {
public:
    using TControl::TControl;

    std::string Caption() const;
    bool Default() const;
    int ModalResult() const;

    TNotifyEvent OnClick;
};
