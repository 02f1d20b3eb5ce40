#pragma once

#include "toolkit/backend/TControlPeer.h"
#include "toolkit/core/TFont.h"
#include "toolkit/graphics/DeviceScale.h"
#include "toolkit/layout/FormSpecs.h"
#include "toolkit/win32/Font.h"
#include "toolkit/win32/WindowsApi.h"

#include <functional>
#include <optional>
#include <string>

namespace toolkit::win32 {

// Every control's window: a child, shown unless the layout says otherwise, painting only where
// no sibling lies above it.
inline constexpr DWORD kControlStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// The Win32 side of a control: owns its window and keeps the control's own geometry, visible,
// enabled and font state, which the window shows. Geometry is in the layout's pixels; the
// window has them times its density (GetDpiForWindow / 96), edge by edge as
// graphics::DeviceScale maps them, so that at 96 dpi every pixel is as designed. A form's peer
// overrides the geometry to speak in outer screen coordinates.
class WindowPeer : public TControlPeer {
public:
    WindowPeer(std::string name, layout::FontSpec font);
    WindowPeer(const WindowPeer&) = delete;
    WindowPeer& operator=(const WindowPeer&) = delete;
    // Children go before their parents (the form destroys its components in reverse order).
    ~WindowPeer() override;

    const std::string& name() const override { return name_; }
    HWND handle() const { return window_; }
    TControl* control() const { return control_; }
    void setControl(TControl& control) override { control_ = &control; }

    Rect geometry() const override { return geometry_; }
    void setGeometry(const Rect& geometry) override;

    bool visible() const override { return visible_; }
    void setVisible(bool visible) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    bool acceptsInput() const override;
    void setFocus() override;
    bool focused() const override;

    TFont& font() override { return font_; }
    HFONT fontHandle() const { return fontHandle_.get(); }

    // Windows' own controls have no place for these without an accessibility server of ours.
    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;
    void announce(const std::string& news) override;

    // A notification (BN_CLICKED, ...) that the window sent its parent.
    virtual void command(WORD code);
    // An owner-drawn window is to be drawn; false when this one is not.
    virtual bool drawItem(const DRAWITEMSTRUCT& item);
    // A message to a window of the program's own classes, before the default handling.
    virtual std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // The window's pixels to the layout's.
    graphics::DeviceScale scale() const;
    // The window is at a new density: its place and font follow.
    virtual void rescale();

protected:
    // Takes ownership of the window made for this peer.
    void attach(HWND window);
    // The font again after a change of its size or of the density.
    virtual void fontChanged();
    // Puts the window where the geometry says.
    virtual void place();

private:
    std::string name_;
    HWND window_ = nullptr;
    std::string fontFamily_;
    TFont font_;
    FontHandle fontHandle_;
    TControl* control_ = nullptr;
    Rect geometry_;
    bool visible_ = true;
    bool enabled_ = true;
};

// The peer of one of the program's windows, or null.
WindowPeer* peerOfWindow(HWND window);

// The procedure of the program's own window classes: each message goes to the window's peer
// first.
LRESULT CALLBACK peerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints a window of the program's own with `paint`: on the screen for WM_PAINT, into the
// context given for WM_PRINTCLIENT; nothing for any other message.
std::optional<LRESULT> paintMessage(HWND window, UINT message, WPARAM wParam,
                                    const std::function<void(HDC)>& paint);

// The messages that a window holding controls passes on to them: their notifications and their
// drawing.
std::optional<LRESULT> forwardToChild(UINT message, WPARAM wParam, LPARAM lParam);

} // namespace toolkit::win32
