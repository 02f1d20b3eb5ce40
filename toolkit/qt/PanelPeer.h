#pragma once

#include "toolkit/qt/ComponentFactory.h"
#include "toolkit/qt/TControlPeer.h"

namespace toolkit::qt {

class LayoutObject;

// A TPanel: "BevelOuter" (raised unless the layout says otherwise) and "BevelInner" (none),
// each bvNone, bvLowered or bvRaised; "ParentColor"; a caption; child "components".
class PanelPeer : public TControlPeer {
public:
    PanelPeer(const ComponentSpec& component, LayoutObject& layout);
};

} // namespace toolkit::qt
