#pragma once

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/win32/WindowPeer.h"

namespace toolkit::win32 {

// A TStatusBar docked to the bottom of the client area in simple-text mode: Windows' status
// bar with its one simple part, at the layout's height, without a size grip unless asked for.
class StatusBarPeer : public WindowPeer, public TStatusBarPeer {
public:
    StatusBarPeer(HWND parent, const layout::ControlSpec& control,
                  const layout::StatusBarSpec& bar);

    std::string simpleText() const override { return text_; }
    void setSimpleText(const std::string& text) override;

    // Only the height is the program's; the bar spans the bottom of the client area.
    void setGeometry(const Rect& geometry) override;
    void dock(Size clientSize);

private:
    std::string text_;
    int height_ = 0;
    Size client_;
};

} // namespace toolkit::win32
