/*
 * The getters read straight from the button's peer, and the unchecked cast in peerOf requires that
 * a TButton was built with a ButtonPeer.
 */
#include "toolkit/TButton.h"

#include "toolkit/qt/ButtonPeer.h"
#include "toolkit/qt/QtText.h"

namespace {

toolkit::qt::ButtonPeer& peerOf(const TButton& button) {
    return static_cast<toolkit::qt::ButtonPeer&>(button.Peer());
}

} // namespace

std::string TButton::Caption() const {
    return toolkit::qt::toStdString(peerOf(*this).caption());
}

bool TButton::Default() const {
    return peerOf(*this).isDefault();
}

int TButton::ModalResult() const {
    return peerOf(*this).modalResult();
}
