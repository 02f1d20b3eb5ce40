#pragma once

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/layout/FormSpecs.h"
#include "toolkit/qt/AccessibleGrid.h"
#include "toolkit/qt/WidgetPeer.h"

#include <memory>

class TBitmap;

namespace toolkit::qt {

class ImageView;

// A TImage: a bitmap the program draws on, made at the control's size when first asked for
// and shown again at the next pump after every change; or the layout's picture, at its own
// size, in the middle of the box when centred.
class ImagePeer : public WidgetPeer, public TImagePeer {
public:
    ImagePeer(const layout::ControlSpec& control, QWidget& parent, const layout::ImageSpec& design);
    ~ImagePeer() override;

    TBitmap& bitmap() override;
    void setAccessibleTable(int rows, int columns, TCellNameEvent cellName) override;

private:
    ImageView& view() const;

    std::unique_ptr<TBitmap> bitmap_;
};

} // namespace toolkit::qt
