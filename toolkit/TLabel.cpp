/*
 * The caption is kept by the label's peer, which peerOf reaches by an unchecked cast that requires
 * a LabelPeer.
 */
#include "toolkit/TLabel.h"

#include "toolkit/qt/LabelPeer.h"

namespace {

toolkit::qt::LabelPeer& peerOf(const TLabel& label) {
    return static_cast<toolkit::qt::LabelPeer&>(label.Peer());
}

} // namespace

std::string TLabel::Caption() const {
    return peerOf(*this).caption();
}

void TLabel::SetCaption(const std::string& caption) {
    peerOf(*this).setCaption(caption);
}
