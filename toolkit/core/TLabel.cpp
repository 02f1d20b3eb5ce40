/*
 * Reads and writes the label's text in its peer, so no second copy can fall out of step.
 */
#include "toolkit/core/TLabel.h"

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/backend/TControlPeer.h"

std::string TLabel::Caption() const {
    return classPeerOf<TLabelPeer>(*this).caption();
}

void TLabel::SetCaption(const std::string& caption) {
    classPeerOf<TLabelPeer>(*this).setCaption(caption);
}
