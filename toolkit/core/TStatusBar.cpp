/*
 * Holds no text here: both reading and writing go straight to the status bar's own peer.
 */
#include "toolkit/core/TStatusBar.h"

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/backend/TControlPeer.h"

std::string TStatusBar::SimpleText() const {
    return classPeerOf<TStatusBarPeer>(*this).simpleText();
}

void TStatusBar::SetSimpleText(const std::string& text) {
    classPeerOf<TStatusBarPeer>(*this).setSimpleText(text);
}
