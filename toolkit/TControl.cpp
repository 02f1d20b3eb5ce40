/*
 * A control keeps its state in its peer: getters ask the peer on each call and setters hand it the
 * new value. Position and size change by reading the whole rectangle, altering one part and
 * writing it back. The constructor ties the two together by giving the peer a reference to the
 * control.
 */
#include "toolkit/TControl.h"

#include "toolkit/qt/TControlPeer.h"

// The call goes through peer_ because the parameter is empty after the move. The peer must not be
// null.
TControl::TControl(std::unique_ptr<TControlPeer> peer) : peer_(std::move(peer)) {
    peer_->setControl(*this);
}

// Defined here, where TControlPeer is a complete type, because unique_ptr needs that to delete it.
TControl::~TControl() = default;

const std::string& TControl::Name() const {
    return peer_->name();
}

int TControl::Left() const {
    return peer_->geometry().x();
}
int TControl::Top() const {
    return peer_->geometry().y();
}
int TControl::Width() const {
    return peer_->geometry().width();
}
int TControl::Height() const {
    return peer_->geometry().height();
}

// Translating by the difference keeps the size: from 10 to 25 the rectangle shifts by 15.
void TControl::SetLeft(int left) {
    peer_->setGeometry(peer_->geometry().translated(left - Left(), 0));
}
void TControl::SetTop(int top) {
    peer_->setGeometry(peer_->geometry().translated(0, top - Top()));
}

// QRect::setWidth moves the right edge and leaves the left one in place.
void TControl::SetWidth(int width) {
    QRect geometry = peer_->geometry();
    geometry.setWidth(width);
    peer_->setGeometry(geometry);
}

void TControl::SetHeight(int height) {
    QRect geometry = peer_->geometry();
    geometry.setHeight(height);
    peer_->setGeometry(geometry);
}

bool TControl::Visible() const {
    return peer_->visible();
}
void TControl::SetVisible(bool visible) {
    peer_->setVisible(visible);
}

bool TControl::Enabled() const {
    return peer_->enabled();
}
void TControl::SetEnabled(bool enabled) {
    peer_->setEnabled(enabled);
}

bool TControl::CanFocus() const {
    return peer_->acceptsInput();
}
void TControl::SetFocus() {
    peer_->setFocus();
}
bool TControl::Focused() const {
    return peer_->focused();
}

TFont* TControl::Font() {
    return &peer_->font();
}

void TControl::SetAccessibleName(const std::string& name) {
    peer_->setAccessibleName(name);
}
void TControl::SetAccessibleDescription(const std::string& description) {
    peer_->setAccessibleDescription(description);
}
void TControl::Announce(const std::string& news) {
    peer_->announce(news);
}
