#pragma once

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/layout/FormSpecs.h"
#include "toolkit/qt/WidgetPeer.h"

class QLabel;

namespace toolkit::qt {

// A TStatusBar docked to the bottom of the client area in simple-text mode. The text sits in a
// permanent label: QStatusBar's messages are temporary and a menu hover would wipe them.
class StatusBarPeer : public WidgetPeer, public TStatusBarPeer {
public:
    StatusBarPeer(const layout::ControlSpec& control, QWidget& parent,
                  const layout::StatusBarSpec& design);

    std::string simpleText() const override;
    void setSimpleText(const std::string& text) override;

    void setGeometry(const Rect& geometry) override;
    void dock(const QSize& clientSize) override;

private:
    QLabel* text_;
};

} // namespace toolkit::qt
