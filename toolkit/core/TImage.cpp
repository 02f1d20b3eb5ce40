/*
 * Gives access to the picture's bitmap and canvas, both reached through the image peer.
 */
#include "toolkit/core/TImage.h"

#include "toolkit/backend/ControlPeers.h"
#include "toolkit/backend/TControlPeer.h"
#include "toolkit/graphics/TBitmap.h"

TBitmap* TImage::Bitmap() {
    return &classPeerOf<TImagePeer>(*this).bitmap();
}

// Drawing here draws on the same bitmap that Bitmap returns, not on a copy.
TCanvas* TImage::Canvas() {
    return Bitmap()->Canvas();
}

void TImage::SetAccessibleTable(int rows, int columns, TCellNameEvent cellName) {
    classPeerOf<TImagePeer>(*this).setAccessibleTable(rows, columns, std::move(cellName));
}
