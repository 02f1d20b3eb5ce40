#include "toolkit/qt/PanelPeer.h"

#include "toolkit/qt/BevelPanel.h"
#include "toolkit/qt/QtText.h"

namespace toolkit::qt {

// A Qt child widget paints no background of its own, so the panel shows its parent's.
PanelPeer::PanelPeer(const layout::ControlSpec& control, QWidget& parent,
                     const layout::PanelSpec& spec)
    : WidgetPeer(
          control.name,
          std::make_unique<BevelPanel>(&parent, spec.outer, spec.inner, toQString(spec.caption)),
          control.font) {}

} // namespace toolkit::qt
