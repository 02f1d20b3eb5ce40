/*
 * The picture belongs to the image's peer, so Bitmap returns a pointer into the peer and Canvas
 * reaches the canvas through that bitmap.
 */
#include "toolkit/TImage.h"

#include "toolkit/TBitmap.h"
#include "toolkit/qt/ImagePeer.h"

TBitmap* TImage::Bitmap() {
    return &static_cast<toolkit::qt::ImagePeer&>(Peer()).bitmap();
}

TCanvas* TImage::Canvas() {
    return Bitmap()->Canvas();
}

void TImage::SetAccessibleTable(int rows, int columns, TCellNameEvent cellName) {
    static_cast<toolkit::qt::ImagePeer&>(Peer()).setAccessibleTable(
        {rows, columns, std::move(cellName)});
}
