#include "toolkit/TImage.h"

#include "toolkit/TBitmap.h"
#include "toolkit/qt/ImagePeer.h"

TBitmap* TImage::Bitmap() {
    return &static_cast<toolkit::qt::ImagePeer&>(Peer()).bitmap();
}

TCanvas* TImage::Canvas() {
    return Bitmap()->Canvas();
}
