/*
 * Keeps one picture at several scales in a list sorted by scale and picks or resamples one for a
 * given screen. Each added image carries its scale as device pixel ratio, so whichever is returned
 * covers the base's logical size.
 */
#include "toolkit/qt/ScaledPicture.h"

#include <algorithm>
#include <cmath>

namespace toolkit::qt {

ScaledPicture::ScaledPicture(QPixmap base) : drawn_{{1, std::move(base)}} {}

void ScaledPicture::addScale(QPixmap picture, int scale) {
    picture.setDevicePixelRatio(scale);
    // Goes in before the first larger scale, so of two images with equal scale the earlier one is
    // found first.
    const auto place = std::find_if(drawn_.begin(), drawn_.end(),
                                    [scale](const Drawn& drawn) { return drawn.scale > scale; });
    drawn_.insert(place, {scale, std::move(picture)});
}

QSize ScaledPicture::size() const {
    return drawn_.empty() ? QSize(0, 0) : drawn_.front().picture.size();
}

QPixmap ScaledPicture::forRatio(double ratio) const {
    if (drawn_.empty()) {
        return {};
    }
    const auto larger = std::find_if(drawn_.begin(), drawn_.end(),
                                     [ratio](const Drawn& drawn) { return drawn.scale >= ratio; });
    const Drawn& best = larger == drawn_.end() ? drawn_.back() : *larger;
    // With scales 1 and 2 of a 16x16 base, ratio 1.5 shrinks the 32x32 image to 24x24.
    if (best.scale == 1 || best.scale == ratio) {
        return best.picture;
    }
    const QSize base = size();
    QPixmap scaled = best.picture.scaled(static_cast<int>(std::lround(base.width() * ratio)),
                                         static_cast<int>(std::lround(base.height() * ratio)),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

} // namespace toolkit::qt
