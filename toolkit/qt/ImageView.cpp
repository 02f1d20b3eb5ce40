#include "toolkit/qt/ImageView.h"

#include "toolkit/TBitmap.h"

#include <QImage>
#include <QPainter>

namespace toolkit::qt {
namespace {

constexpr int kBytesPerPixel = 4;

} // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {}

void ImageView::setBitmap(const TBitmap* bitmap) {
    bitmap_ = bitmap;
    update();
}

void ImageView::setPicture(QPixmap picture, bool centred) {
    picture_ = std::move(picture);
    centred_ = centred;
    update();
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (bitmap_ && bitmap_->Width() > 0 && bitmap_->Height() > 0) {
        // Bits() rows are 0xFFRRGGBB words without padding: Qt's RGB32 layout, wrapped as is.
        const QImage image(reinterpret_cast<const uchar*>(bitmap_->Bits()), bitmap_->Width(),
                           bitmap_->Height(), bitmap_->Width() * kBytesPerPixel,
                           QImage::Format_RGB32);
        painter.drawImage(QPoint(0, 0), image);
    }
    if (!picture_.isNull()) {
        const QPoint corner =
            centred_ ? QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2)
                     : QPoint(0, 0);
        painter.drawPixmap(corner, picture_);
    }
}

} // namespace toolkit::qt
