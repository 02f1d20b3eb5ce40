/*
 * Forwards a control's properties and actions to the backend peer it owns, so a getter reports
 * what the peer holds now. The four position setters share one path that reads the whole
 * rectangle, changes one side and writes it back.
 */
#include "toolkit/core/TControl.h"

#include "toolkit/backend/TControlPeer.h"

// The peer must not be null: it is used at once, to give it the way back to this control.
TControl::TControl(std::unique_ptr<TControlPeer> peer) : peer_(std::move(peer)) {
    peer_->setControl(*this);
}

// Defined here because destroying the unique_ptr needs the complete TControlPeer, which the header
// only declares.
TControl::~TControl() = default;

const std::string& TControl::Name() const {
    return peer_->name();
}

int TControl::Left() const {
    return peer_->geometry().left;
}
int TControl::Top() const {
    return peer_->geometry().top;
}
int TControl::Width() const {
    return peer_->geometry().width;
}
int TControl::Height() const {
    return peer_->geometry().height;
}

void TControl::SetLeft(int left) {
    changeGeometry([left](toolkit::Rect& geometry) { geometry.left = left; });
}
void TControl::SetTop(int top) {
    changeGeometry([top](toolkit::Rect& geometry) { geometry.top = top; });
}
void TControl::SetWidth(int width) {
    changeGeometry([width](toolkit::Rect& geometry) { geometry.width = width; });
}
void TControl::SetHeight(int height) {
    changeGeometry([height](toolkit::Rect& geometry) { geometry.height = height; });
}

// Keeps the other three values: SetLeft(10) on a control at left 5, top 20 writes back left 10,
// top 20 and the same size.
void TControl::changeGeometry(const std::function<void(toolkit::Rect&)>& change) {
    toolkit::Rect geometry = peer_->geometry();
    change(geometry);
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

// The font belongs to the peer, so the pointer must not be deleted or outlive the control.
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
