/*
 * Caption, layout and clicks are all passed to the button's peer, and the unchecked cast in peerOf
 * requires that a TBitBtn was built with a BitBtnPeer.
 */
#include "toolkit/TBitBtn.h"

#include "toolkit/qt/BitBtnPeer.h"
#include "toolkit/qt/QtText.h"

namespace {

toolkit::qt::BitBtnPeer& peerOf(const TBitBtn& button) {
    return static_cast<toolkit::qt::BitBtnPeer&>(button.Peer());
}

} // namespace

std::string TBitBtn::Caption() const {
    return toolkit::qt::toStdString(peerOf(*this).caption());
}

TButtonLayout TBitBtn::Layout() const {
    return peerOf(*this).layout();
}

void TBitBtn::SetLayout(TButtonLayout layout) {
    peerOf(*this).setLayout(layout);
}

void TBitBtn::Click() {
    peerOf(*this).press();
}
