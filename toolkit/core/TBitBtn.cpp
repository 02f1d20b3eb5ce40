/*
 * Reaches the button's state through its peer: caption and press through the general push-button
 * type, the glyph layout through TBitBtnPeer.
 */
#include "toolkit/core/TBitBtn.h"

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/backend/TControlPeer.h"

std::string TBitBtn::Caption() const {
    return classPeerOf<TPushButtonPeer>(*this).caption();
}

TButtonLayout TBitBtn::Layout() const {
    return classPeerOf<TBitBtnPeer>(*this).layout();
}

void TBitBtn::SetLayout(TButtonLayout layout) {
    classPeerOf<TBitBtnPeer>(*this).setLayout(layout);
}

// Goes through the peer rather than calling OnClick directly.
void TBitBtn::Click() {
    classPeerOf<TPushButtonPeer>(*this).press();
}
