#pragma once

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/win32/PictureDrawing.h"
#include "toolkit/win32/WindowPeer.h"
#include "toolkit/win32/accessible/AccessibleTable.h"

#include <memory>
#include <optional>

class TBitmap;

namespace toolkit::win32 {

// A TImage: a window of the program's own showing a bitmap the program draws on, made at the
// control's size when first asked for and painted again after every change; or the layout's
// picture at its own size, in the middle of the box when centred. The bitmap has the window's
// density as its pixel ratio, so that each of its device pixels is one pixel of the screen,
// copied as it is.
class ImagePeer : public WindowPeer, public TImagePeer {
public:
    ImagePeer(HWND parent, const layout::ControlSpec& control, layout::ImageSpec image);
    ~ImagePeer() override;

    TBitmap& bitmap() override;
    void setAccessibleTable(int rows, int columns, TCellNameEvent cellName) override;
    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;
    void announce(const std::string& news) override;

    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void rescale() override;

private:
    void paint(HDC context) const;
    void paintBitmap(HDC context) const;
    void paintPicture(HDC context) const;

    std::unique_ptr<TBitmap> bitmap_;
    std::optional<graphics::Picture> picture_;
    bool centred_;
    // What screen readers see of the picture; made once the window is.
    std::unique_ptr<accessible::AccessibleTable> accessible_;
};

} // namespace toolkit::win32
