#pragma once

#include "toolkit/core/TBitBtn.h"
#include "toolkit/core/TForm.h"
#include "toolkit/core/TImage.h"

#include <string>

class TBitmap;

// What the peer of a control of each class offers beside its TControlPeer.

class TLabelPeer {
public:
    virtual ~TLabelPeer() = default;
    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& caption) = 0;
};

// A TButton or a TBitBtn.
class TPushButtonPeer {
public:
    virtual ~TPushButtonPeer() = default;
    virtual std::string caption() const = 0;
    // Presses the button as a click would, while it is enabled and shown.
    virtual void press() = 0;
};

class TButtonPeer {
public:
    virtual ~TButtonPeer() = default;
    virtual bool isDefault() const = 0;
    virtual TModalResult modalResult() const = 0;
};

class TBitBtnPeer {
public:
    virtual ~TBitBtnPeer() = default;
    virtual TButtonLayout layout() const = 0;
    virtual void setLayout(TButtonLayout layout) = 0;
};

class TStatusBarPeer {
public:
    virtual ~TStatusBarPeer() = default;
    virtual std::string simpleText() const = 0;
    virtual void setSimpleText(const std::string& text) = 0;
};

class TImagePeer {
public:
    virtual ~TImagePeer() = default;
    // Made at the control's size when first asked for; shown again after every change.
    virtual TBitmap& bitmap() = 0;
    virtual void setAccessibleTable(int rows, int columns, TCellNameEvent cellName) = 0;
};
