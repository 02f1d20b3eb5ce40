#pragma once

#include "toolkit/qt/ComponentFactory.h"
#include "toolkit/qt/WidgetPeer.h"

namespace toolkit::qt {

class LayoutObject;

// A TPanel: "BevelOuter" (raised unless the layout says otherwise) and "BevelInner" (none),
// each bvNone, bvLowered or bvRaised; "ParentColor"; a caption; child "components".
class PanelPeer : public WidgetPeer {
public:
    PanelPeer(const ComponentSpec& component, LayoutObject& layout);
};

} // namespace toolkit::qt
