#pragma once

#include "toolkit/core/TObject.h"

#include <memory>
#include <string>
#include <vector>

class TMenuItemPeer;

// One item of a main menu: a menu-bar entry, a command, or a separator ("-"). Choosing an item
// runs its OnClick and never changes its check mark by itself: only the program sets Checked.
// A shortcut works while the item is enabled, also when the item is hidden.
class TMenuItem : public TObject {
public:
    ~TMenuItem() override;

    const std::string& Name() const;
    std::string Caption() const;
    std::string ShortCut() const; // "F2", or empty

    bool Checked() const;
    void SetChecked(bool checked);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);

    const std::vector<TMenuItem*>& Items() const;

    TNotifyEvent OnClick;

    TMenuItemPeer& Peer() const { return *peer_; }

    // Built by the form from its layout; the peer is the toolkit's own.
    explicit TMenuItem(std::unique_ptr<TMenuItemPeer> peer);

private:
    std::unique_ptr<TMenuItemPeer> peer_;
};
