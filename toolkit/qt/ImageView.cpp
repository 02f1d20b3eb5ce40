#include "toolkit/qt/ImageView.h"

#include "toolkit/graphics/TBitmap.h"
#include "toolkit/qt/AccessibleFactory.h"
#include "toolkit/qt/PictureTable.h"

#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QPainter>

namespace toolkit::qt {
namespace {

constexpr int kBytesPerPixel = 4;

} // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    installAccessibleFactory();
}

void ImageView::setBitmap(TBitmap* bitmap) {
    bitmap_ = bitmap;
    if (bitmap_) {
        bitmap_->SetPixelRatio(devicePixelRatioF());
    }
    update();
}

void ImageView::setPicture(QPixmap picture, bool centred) {
    picture_ = std::move(picture);
    centred_ = centred;
    update();
}

void ImageView::bitmapChanged() {
    update();
    if (!grid_ || cellsToCompare_ || !QAccessible::isActive()) {
        return;
    }
    // A drawing is many changes; the names are compared once it is done, at the pump that shows it.
    cellsToCompare_ = true;
    QMetaObject::invokeMethod(
        this, [this] { tellChangedCells(); }, Qt::QueuedConnection);
}

void ImageView::setAccessibleGrid(AccessibleGrid grid) {
    grid_ = std::move(grid);
}

PictureTable* ImageView::table() {
    return dynamic_cast<PictureTable*>(QAccessible::queryAccessibleInterface(this));
}

void ImageView::tellChangedCells() {
    cellsToCompare_ = false;
    if (PictureTable* seen = table()) {
        seen->tellChangedCells();
    }
}

// A window can open on, or move to, a screen of another density than the one its bitmap was
// made for.
bool ImageView::event(QEvent* event) {
    const bool screenMayDiffer =
        event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal;
    if (screenMayDiffer && bitmap_) {
        bitmap_->SetPixelRatio(devicePixelRatioF());
    }
    return QWidget::event(event);
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (bitmap_ && bitmap_->DeviceWidth() > 0 && bitmap_->DeviceHeight() > 0) {
        // Bits() rows are 0xFFRRGGBB words without padding: Qt's RGB32 layout, wrapped as is.
        // The device pixels fill their own size on the device, so they are copied, not scaled.
        const QImage image(reinterpret_cast<const uchar*>(bitmap_->Bits()), bitmap_->DeviceWidth(),
                           bitmap_->DeviceHeight(), bitmap_->DeviceWidth() * kBytesPerPixel,
                           QImage::Format_RGB32);
        const double ratio = bitmap_->PixelRatio();
        painter.drawImage(QRectF(0, 0, image.width() / ratio, image.height() / ratio), image);
    }
    if (!picture_.isNull()) {
        const QPoint corner =
            centred_ ? QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2)
                     : QPoint(0, 0);
        painter.drawPixmap(corner, picture_);
    }
}

} // namespace toolkit::qt
