/*
 * Connects a TBitmap, made on first request, or the layout's picture to the ImageView that shows
 * it; changes to the bitmap reach the view through its change callback.
 */
#include "toolkit/qt/ImagePeer.h"

#include "toolkit/graphics/TBitmap.h"
#include "toolkit/qt/ImageView.h"
#include "toolkit/qt/QtPicture.h"

namespace toolkit::qt {

ImagePeer::ImagePeer(const layout::ControlSpec& control, QWidget& parent,
                     const layout::ImageSpec& design)
    : WidgetPeer(control.name, std::make_unique<ImageView>(&parent), control.font) {
    if (design.picture) {
        view().setPicture(toQPixmap(*design.picture), design.centred);
    }
}

ImagePeer::~ImagePeer() {
    // bitmap_ is destroyed before the WidgetPeer base, so the view must drop its pointer first.
    view().setBitmap(nullptr);
}

ImageView& ImagePeer::view() const {
    return static_cast<ImageView&>(widget());
}

TBitmap& ImagePeer::bitmap() {
    if (!bitmap_) {
        // The control's size is read only here; later calls return the same bitmap.
        bitmap_ = std::make_unique<TBitmap>(widget().width(), widget().height());
        bitmap_->SetOnChange([this] { view().bitmapChanged(); });
        view().setBitmap(bitmap_.get());
    }
    return *bitmap_;
}

void ImagePeer::setAccessibleTable(int rows, int columns, TCellNameEvent cellName) {
    view().setAccessibleGrid({rows, columns, std::move(cellName)});
}

} // namespace toolkit::qt
