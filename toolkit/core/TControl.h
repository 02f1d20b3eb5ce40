#pragma once

#include "toolkit/core/TFont.h"
#include "toolkit/core/TObject.h"

#include <functional>
#include <memory>
#include <string>

class TControlPeer;

namespace toolkit {
struct Rect;
}

// A visible control of a form, built by the form from its layout. Positions are in pixels
// within the parent's client area.
class TControl : public TObject {
public:
    ~TControl() override;

    const std::string& Name() const;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);

    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const;
    void SetEnabled(bool enabled);

    // Whether the control can take the keyboard's focus now: shown and enabled, and its
    // parents too.
    bool CanFocus() const;
    // Gives the control the focus within its form (the form's keys go to it once the form is
    // active); does nothing when it cannot take it.
    void SetFocus();
    // Whether the control has its form's focus.
    bool Focused() const;

    TFont* Font();

    // What a screen reader says of the control, which the screen never shows: its name (empty
    // leaves the control's own, such as its caption) and a description of what it does now.
    void SetAccessibleName(const std::string& name);
    void SetAccessibleDescription(const std::string& description);
    // Tells a screen reader's user of a change that the control shows (a disc dropped, a game
    // won): the description becomes `news`, and the screen reader hears of it even when the
    // news is the same as the last.
    void Announce(const std::string& news);

    // The backend's side of the control; the program never needs it.
    TControlPeer& Peer() const { return *peer_; }

    // Built by the form from its layout; the peer is the backend's.
    explicit TControl(std::unique_ptr<TControlPeer> peer);

private:
    void changeGeometry(const std::function<void(toolkit::Rect&)>& change);

    std::unique_ptr<TControlPeer> peer_;
};
