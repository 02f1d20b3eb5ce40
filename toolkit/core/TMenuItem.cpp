/*
 * Forwards a menu item's state and its list of subitems to the peer it owns, keeping no copy here.
 */
#include "toolkit/core/TMenuItem.h"

#include "toolkit/backend/TMenuItemPeer.h"

// The peer must not be null, as it is told of its item at once.
TMenuItem::TMenuItem(std::unique_ptr<TMenuItemPeer> peer) : peer_(std::move(peer)) {
    peer_->setItem(*this);
}

TMenuItem::~TMenuItem() = default;

const std::string& TMenuItem::Name() const {
    return peer_->name();
}
std::string TMenuItem::Caption() const {
    return peer_->caption();
}
std::string TMenuItem::ShortCut() const {
    return peer_->shortcutText();
}

bool TMenuItem::Checked() const {
    return peer_->checked();
}
void TMenuItem::SetChecked(bool checked) {
    peer_->setChecked(checked);
}
bool TMenuItem::Enabled() const {
    return peer_->enabled();
}
void TMenuItem::SetEnabled(bool enabled) {
    peer_->setEnabled(enabled);
}
bool TMenuItem::Visible() const {
    return peer_->visible();
}
void TMenuItem::SetVisible(bool visible) {
    peer_->setVisible(visible);
}

// Returns the peer's own list by reference, so it must not be used after this item is gone.
const std::vector<TMenuItem*>& TMenuItem::Items() const {
    return peer_->items();
}
