/*
 * The text is read from and written to the bar's peer, which peerOf reaches by an unchecked cast
 * that requires a StatusBarPeer.
 */
#include "toolkit/TStatusBar.h"

#include "toolkit/qt/StatusBarPeer.h"

namespace {

toolkit::qt::StatusBarPeer& peerOf(const TStatusBar& bar) {
    return static_cast<toolkit::qt::StatusBarPeer&>(bar.Peer());
}

} // namespace

std::string TStatusBar::SimpleText() const {
    return peerOf(*this).simpleText();
}

void TStatusBar::SetSimpleText(const std::string& text) {
    peerOf(*this).setSimpleText(text);
}
