/*
 * Reads a dialog button's properties from its peer on each call; nothing is cached here and
 * nothing can be set.
 */
#include "toolkit/core/TButton.h"

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/backend/TControlPeer.h"

std::string TButton::Caption() const {
    return classPeerOf<TPushButtonPeer>(*this).caption();
}

bool TButton::Default() const {
    return classPeerOf<TButtonPeer>(*this).isDefault();
}

int TButton::ModalResult() const {
    return classPeerOf<TButtonPeer>(*this).modalResult();
}
