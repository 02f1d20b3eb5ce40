#pragma once

#include <QPixmap>
#include <QWidget>

class TBitmap;

namespace toolkit::qt {

// Shows a TBitmap at its own size from the top-left corner, or a picture, centred when asked.
// Pixels are never smoothed. The bitmap keeps the pixel ratio of the screen the view is on, so
// each of its device pixels lands on one pixel of the screen.
class ImageView : public QWidget {
public:
    explicit ImageView(QWidget* parent);

    void setBitmap(TBitmap* bitmap);
    void setPicture(QPixmap picture, bool centred);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TBitmap* bitmap_ = nullptr;
    QPixmap picture_;
    bool centred_ = false;
};

} // namespace toolkit::qt
