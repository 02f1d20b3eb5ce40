#pragma once

#include "toolkit/win32/WindowPeer.h"

namespace toolkit::win32 {

// A TPanel: a window of the program's own that holds controls, framed by its outer and inner
// bevels, with its caption in the middle, on the dialog face.
class PanelPeer : public WindowPeer {
public:
    PanelPeer(HWND parent, const layout::ControlSpec& control, const layout::PanelSpec& panel);

    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint(HDC context) const;

    layout::Bevel outer_;
    layout::Bevel inner_;
    std::wstring caption_;
};

// Creates a window of one of the program's own classes, which holds controls: a form's client
// or a panel.
HWND createOwnWindow(const wchar_t* className, DWORD style, DWORD extendedStyle, HWND parent);

// What a window holding controls answers for them: their notifications and drawing, and the
// dialog face behind their text.
std::optional<LRESULT> containerMessage(UINT message, WPARAM wParam, LPARAM lParam);

} // namespace toolkit::win32
