#include "toolkit/qt/PanelPeer.h"

#include "toolkit/qt/BevelPanel.h"
#include "toolkit/qt/QtText.h"

namespace toolkit::qt {

// A Qt child widget paints no background of its own, so the panel shows its parent's.
PanelPeer::PanelPeer(const layout::ControlSpec& control, QWidget& parent,
                     const layout::PanelSpec& design)
    : WidgetPeer(control.name,
                 std::make_unique<BevelPanel>(&parent, design.outer, design.inner,
                                              toQString(design.caption)),
                 control.font) {}

} // namespace toolkit::qt
