#include "toolkit/qt/ImagePeer.h"

#include "toolkit/graphics/TBitmap.h"
#include "toolkit/qt/ImageView.h"
#include "toolkit/qt/LayoutObject.h"

namespace toolkit::qt {

ImagePeer::ImagePeer(const ComponentSpec& component, LayoutObject& layout)
    : WidgetPeer(component.name, std::make_unique<ImageView>(&component.parent), component.font) {
    const bool centred = layout.boolean("Center", false);
    if (const auto path = layout.optionalText("Picture")) {
        const QPixmap picture(*path);
        if (picture.isNull()) {
            layout.fail("the picture '" + path->toStdString() + "' cannot be read");
        }
        view().setPicture(picture, centred);
    }
}

ImagePeer::~ImagePeer() {
    view().setBitmap(nullptr);
}

ImageView& ImagePeer::view() const {
    return static_cast<ImageView&>(widget());
}

TBitmap& ImagePeer::bitmap() {
    if (!bitmap_) {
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
