#pragma once

#include "toolkit/layout/FormSpecs.h"
#include "toolkit/qt/WidgetPeer.h"

namespace toolkit::qt {

// A TPanel: its outer and inner bevel and its caption over its parent's background, with the
// controls on it as its child widgets.
class PanelPeer : public WidgetPeer {
public:
    PanelPeer(const layout::ControlSpec& control, QWidget& parent, const layout::PanelSpec& design);
};

} // namespace toolkit::qt
