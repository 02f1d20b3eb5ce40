#pragma once

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/qt/AccessibleGrid.h"
#include "toolkit/qt/ComponentFactory.h"
#include "toolkit/qt/WidgetPeer.h"

#include <memory>

class TBitmap;

namespace toolkit::qt {

class ImageView;
class LayoutObject;

// A TImage: a bitmap the program draws on, made at the control's size when first asked for
// and shown again at the next pump after every change; or the layout's "Picture" (a resource
// path), at its own size, in the middle of the box when "Center" is on.
class ImagePeer : public WidgetPeer, public TImagePeer {
public:
    ImagePeer(const ComponentSpec& component, LayoutObject& layout);
    ~ImagePeer() override;

    TBitmap& bitmap() override;
    void setAccessibleTable(int rows, int columns, TCellNameEvent cellName) override;

private:
    ImageView& view() const;

    std::unique_ptr<TBitmap> bitmap_;
};

} // namespace toolkit::qt
