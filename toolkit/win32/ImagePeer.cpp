/*
 * Shows a bitmap the program draws on, the layout's picture, or both, with the picture painted
 * last and so on top. A change to the bitmap only invalidates the window; the pixels are copied at
 * the next paint. Messages are offered to the accessible table first and go on to painting when it
 * gives no answer.
 */
#include "toolkit/win32/ImagePeer.h"

#include "toolkit/graphics/TBitmap.h"
#include "toolkit/win32/PanelPeer.h"

#include <cmath>

namespace toolkit::win32 {
namespace {

constexpr wchar_t kClassName[] = L"VantelPicture";

} // namespace

ImagePeer::ImagePeer(HWND parent, const layout::ControlSpec& control, layout::ImageSpec image)
    : WindowPeer(control.name, control.font), picture_(std::move(image.picture)),
      centred_(image.centred) {
    attach(createOwnWindow(kClassName, kControlStyle, 0, parent));
    // Built on handle(), so the window has to be attached first.
    accessible_ = std::make_unique<accessible::AccessibleTable>(handle());
}

ImagePeer::~ImagePeer() {
    if (bitmap_) {
        // The callback captures this peer, so it is cut before the members and the window go.
        bitmap_->SetOnChange(nullptr);
    }
}

TBitmap& ImagePeer::bitmap() {
    if (!bitmap_) {
        // Sized from the geometry at the first call, so the control has to be placed before it.
        bitmap_ = std::make_unique<TBitmap>(geometry().width, geometry().height);
        bitmap_->SetPixelRatio(scale().ratio());
        bitmap_->SetOnChange([this] { InvalidateRect(handle(), nullptr, FALSE); });
        InvalidateRect(handle(), nullptr, FALSE);
    }
    return *bitmap_;
}

void ImagePeer::setAccessibleTable(int rows, int columns, TCellNameEvent cellName) {
    accessible_->setGrid(rows, columns, std::move(cellName));
}

void ImagePeer::setAccessibleName(const std::string& name) {
    accessible_->setName(name);
}

void ImagePeer::setAccessibleDescription(const std::string& description) {
    accessible_->setDescription(description);
}

void ImagePeer::announce(const std::string& news) {
    accessible_->announce(news);
}

void ImagePeer::rescale() {
    WindowPeer::rescale();
    if (bitmap_) {
        // The bitmap object stays the same, so references handed out by bitmap() remain valid.
        bitmap_->SetPixelRatio(scale().ratio());
    }
}

std::optional<LRESULT> ImagePeer::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Still null for a message that arrives after attach() but before the constructor has made the
    // table.
    if (accessible_) {
        if (const auto answer = accessible_->handleMessage(message, wParam, lParam)) {
            return answer;
        }
    }
    return paintMessage(handle(), message, wParam, [this](HDC context) { paint(context); });
}

void ImagePeer::paint(HDC context) const {
    if (bitmap_) {
        paintBitmap(context);
    }
    if (picture_) {
        paintPicture(context);
    }
}

// Bits() rows are 0xFFRRGGBB words from the top without padding: a top-down 32-bit DIB as it is.
void ImagePeer::paintBitmap(HDC context) const {
    const int width = bitmap_->DeviceWidth();
    const int height = bitmap_->DeviceHeight();
    if (width <= 0 || height <= 0) {
        return;
    }
    const BITMAPINFO info = topDownInfo(width, height);
    SetDIBitsToDevice(context, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), bitmap_->Bits(), &info, DIB_RGB_COLORS);
}

void ImagePeer::paintPicture(HDC context) const {
    const int ratio = wholeScale(scale());
    RECT box;
    GetClientRect(handle(), &box);
    // In a box 100 wide, a picture 16 wide at ratio 2 starts at (100 - 32) / 2 = 34; one wider
    // than the box starts at a negative left and loses both edges alike.
    const int left = centred_ ? (box.right - picture_->width * ratio) / 2 : 0;
    const int top = centred_ ? (box.bottom - picture_->height * ratio) / 2 : 0;
    drawPicture(context, left, top, *picture_, ratio);
}

} // namespace toolkit::win32
